#pragma once
// The shield: a score-less dome over a foe (or a boss) that keeps it safe from shots, the beam and touch
// for as long as one of its source foes, usually yellow runes, has not died. Bombs still reach the foe
// inside. Built alone it plays its "in" and ends on its first tick.
#include <vector>

#include "Foes/Containers.h"

class Shield : public ContainerFoe {
public:
    // Record keys read before init: `parent` (the foe to cover, already built), `params` ([dx, dy] from
    // it) and `sources` (the foes that hold it up).
    explicit Shield(SpawnParams params = {});

    // One foe of the list the shield was handed.
    struct Source {
        pf::WeakRef<Foe> foe;
        bool given = false; // a foe was there when the shield was built
        bool died = false;  // seen dead: a source removed without dying keeps the shield up
    };
    const std::vector<Source>& sourceFoes() const { return sourceFoes_; }
    // Whether one of the sources is still there or left the field without dying.
    bool sourceAlive();

protected:
    void pattern() override;
    void onDeath() override;

private:
    void breakDown() { hit(HP); }

    std::vector<Source> sourceFoes_;
};
