#pragma once
// What the late bosses build beside themselves: their parts (small eyes, tentacles), and the handle a
// boss keeps on one.
//
// A part is a foe with score 0 whose armature comes from its boss's skeleton factory. Built with an empty
// spawn record at the manual point (the level script's, or the one its spawner sets just before), it
// starts active with 99 s to live, holds no wave open, scores nothing, and every bullet clear (each
// pattern change, the boss's death) kills it silently: its onDeath runs only when it is shot down.
#include <memory>
#include <string>
#include <string_view>

#include "combat/Foe.h"
#include "platform/tween/WeakRef.h"

class BossPart : public Foe {
public:
    ~BossPart() override;

protected:
    // `factory`: the boss's skeleton factory ("bosses2" .. "bosses4"), which the armature is built from.
    explicit BossPart(std::string_view factory);
    bool usesBossFactory() const override { return true; }

private:
    friend class PartRef;
    struct Place {
        double x = 0, y = 0;
    };
    // Where the part stood when it went, for the handles that outlive it.
    std::shared_ptr<Place> place_ = std::make_shared<Place>();
};

// A boss's handle on one of its parts: it reads as none once the part is removed, while x() and y()
// still give where it stood last (a dead tentacle goes on firing from there).
class PartRef {
public:
    PartRef() = default;
    PartRef(BossPart* part) { set(part); }

    void set(BossPart* part) {
        ref_ = part;
        place_ = part ? part->place_ : nullptr;
    }
    BossPart* get() const { return ref_.get(); }
    BossPart* operator->() const { return ref_.get(); }
    explicit operator bool() const { return bool(ref_); }
    operator BossPart*() const { return ref_.get(); }

    // Where the part is, or where it was when it went (0, 0 for a handle never set).
    double x() const;
    double y() const;

private:
    pf::WeakRef<BossPart> ref_;
    std::shared_ptr<const BossPart::Place> place_;
};
