#pragma once
// Where the hittable foes are, for the shots' walk: up to 1000 shots against up to 500 foes each frame.
//
// The foes' positions and squared radii are kept in horizontal strips, each sorted by x, so a shot looks
// only at the foes in the two or three strips and the x range within its reach instead of the whole table.
// Foes move only after the shots' walk, so one snapshot serves a whole walk: it is made again whenever the
// real-time clock has moved on (a new frame), at the start of every walk (the walk goes up the slots, so a
// shot at or below the last one updated starts a new one) and whenever a foe registers or the table
// changes size; after a hit (whose foe script may move, kill or unshield foes) it is brought up to date in
// place. Candidates are handed over in slot order, and each is checked again against the live foe before
// it is hit. (A foe that a hit brings onto the field is seen from the next shot on.)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class Level;

class FoeSnapshot {
public:
    // The one the shots share.
    static FoeSnapshot& shared();

    void markStale() { stale_ = true; }
    // After a hit: the foes are mostly the same and where they were.
    void markMoved() { moved_ = true; }
    void noteUpdate(int slot) {
        if (slot <= lastSlot_) stale_ = true;
        lastSlot_ = slot;
    }

    // Calls onCandidate(slot) for every foe slot within reach of a shot at sx, sy with squared radius r2
    // (d² <= rf² + r2), in slot order.
    template <class F>
    void forEachCandidate(const Level& level, double sx, double sy, double r2, F&& onCandidate) {
        prepare(level);
        if (foes_.empty() || !(sy == sy)) return;
        // Within reach means d² <= rf² + rs², so |dx| and |dy| <= sqrt(max rf² + rs²).
        const double reach = std::sqrt(maxR2_ + r2) * (1 + 1e-9) + 1e-9; // never short by a rounding
        const double top = (sy - reach - minY_) / stripHeight_, bottom = (sy + reach - minY_) / stripHeight_;
        if (!(bottom >= 0) || !(top < double(strips_))) return;
        const std::size_t first = top <= 0 ? 0 : std::size_t(top);
        const std::size_t last = bottom >= double(strips_ - 1) ? strips_ - 1 : std::size_t(bottom);
        found_.clear();
        for (std::size_t s = first; s <= last; ++s) {
            const auto end = foes_.begin() + stripStart_[s + 1];
            auto it = std::lower_bound(foes_.begin() + stripStart_[s], end, sx - reach,
                                       [](const Entry& e, double x) { return e.x < x; });
            for (; it != end && it->x <= sx + reach; ++it) {
                const double dx = sx - it->x, dy = sy - it->y;
                if (dx * dx + dy * dy <= it->r2 + r2) found_.push_back(it->slot);
            }
        }
        if (found_.size() > 1) std::sort(found_.begin(), found_.end());
        for (std::uint32_t slot : found_)
            onCandidate(slot);
    }

private:
    struct Entry {
        double x, y, r2;
        std::uint32_t slot;
        std::uint32_t strip;
    };
    void prepare(const Level& level);
    void rebuild(const Level& level, double now);
    void refresh(const Level& level);
    // Entry of table slot i, if that foe can be hit.
    bool take(const Level& level, std::size_t i, Entry& e);
    // Strip height and origin from the entries, then every entry's strip and the sort.
    void layOut();
    // Strip starts from the sorted entries.
    void index();
    std::uint32_t stripOf(double y) const;

    std::vector<Entry> foes_; // sorted by strip, then x
    std::vector<std::uint32_t> stripStart_;
    std::vector<std::uint32_t> found_;
    std::vector<std::uint32_t> excluded_; // slots holding a foe that cannot be hit for now
    double maxR2_ = 0;
    double minY_ = 0, stripHeight_ = 1;
    std::size_t strips_ = 0;
    const Level* level_ = nullptr;
    double time_ = 0;
    std::size_t foeIndex_ = 0;
    std::size_t tableSize_ = 0;
    int lastSlot_ = -1;
    bool stale_ = true;
    bool moved_ = false;
};
