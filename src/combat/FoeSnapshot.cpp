#include "combat/FoeSnapshot.h"

#include "combat/Foe.h"
#include "core/Game.h"
#include "core/Level.h"
#include "platform/tween/Juggler.h"

namespace {

// At most this many strips: foes spread over a huge height get taller strips instead.
constexpr std::size_t MAX_STRIPS = 1024;

bool entryOrder(const auto& a, const auto& b) {
    return a.strip != b.strip ? a.strip < b.strip : a.x < b.x;
}

} // namespace

FoeSnapshot& FoeSnapshot::shared() {
    static FoeSnapshot snapshot;
    return snapshot;
}

void FoeSnapshot::prepare(const Level& level) {
    const double now = Game::gameJuggler3 ? Game::gameJuggler3->elapsedTime() : 0;
    if (stale_ || now != time_ || level.foes.size() != tableSize_ || level.foeIndex != foeIndex_ ||
        &level != level_)
        rebuild(level, now);
    else if (moved_)
        refresh(level);
}

bool FoeSnapshot::take(const Level& level, std::size_t i, Entry& e) {
    const Foe* foe = i < level.foes.size() ? level.foes[i] : nullptr;
    if (!foe || foe->dead || foe->superArmor) return false;
    const double x = foe->x(), y = foe->y();
    // A foe off every number can never be within reach.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    e = Entry{x, y, foe->radius * foe->radius, std::uint32_t(i), 0};
    maxR2_ = std::max(maxR2_, e.r2);
    return true;
}

std::uint32_t FoeSnapshot::stripOf(double y) const {
    const double s = (y - minY_) / stripHeight_;
    return !(s > 0) ? 0 : s >= double(strips_ - 1) ? std::uint32_t(strips_ - 1) : std::uint32_t(s);
}

void FoeSnapshot::rebuild(const Level& level, double now) {
    level_ = &level;
    time_ = now;
    foeIndex_ = level.foeIndex;
    tableSize_ = level.foes.size();
    foes_.clear();
    excluded_.clear();
    maxR2_ = 0;
    Entry e{};
    for (std::size_t i = 0; i < tableSize_; ++i) {
        if (take(level, i, e))
            foes_.push_back(e);
        else if (level.foes[i])
            excluded_.push_back(std::uint32_t(i));
    }
    layOut();
    stale_ = moved_ = false;
}

void FoeSnapshot::layOut() {
    double lo = 0, hi = 0;
    for (std::size_t k = 0; k < foes_.size(); ++k) {
        lo = k ? std::min(lo, foes_[k].y) : foes_[k].y;
        hi = k ? std::max(hi, foes_[k].y) : foes_[k].y;
    }
    // About a foe's reach plus a small shot's: a shot then looks at two or three strips.
    const double span = hi - lo;
    minY_ = lo;
    if (std::isfinite(span) && std::isfinite(maxR2_)) {
        stripHeight_ = std::max(std::sqrt(maxR2_) + 16, span / double(MAX_STRIPS - 1));
        strips_ = std::min(MAX_STRIPS, std::size_t(span / stripHeight_) + 1);
    } else {
        stripHeight_ = INFINITY;
        strips_ = 1;
    }
    for (Entry& e : foes_)
        e.strip = stripOf(e.y);
    std::sort(foes_.begin(), foes_.end(), entryOrder<Entry, Entry>);
    index();
}

void FoeSnapshot::index() {
    stripStart_.assign(strips_ + 1, 0);
    for (const Entry& e : foes_)
        ++stripStart_[e.strip + 1];
    for (std::size_t s = 0; s < strips_; ++s)
        stripStart_[s + 1] += stripStart_[s];
}

// The same result as a rebuild, from the entries in their present order: each is checked against its foe
// (and taken again or dropped), the foes left out for now are looked at again, and only if anything
// changed is the order mended, by insertion. A hit usually changes nothing here (a foe it kills is
// skipped when handed over), so this costs one pass over the entries rather than a sort after every hit.
// A foe can only become hittable without the table changing if it was in the table and left out.
void FoeSnapshot::refresh(const Level& level) {
    moved_ = false;
    bool changed = false;
    // The common case first: every entry still matches its foe, and nothing is written.
    std::size_t k = 0;
    const std::size_t n = foes_.size();
    for (; k < n; ++k) {
        const Entry& e = foes_[k];
        const Foe* foe = level.foes[e.slot];
        if (!foe || foe->dead || foe->superArmor || double(foe->x()) != e.x || double(foe->y()) != e.y ||
            foe->radius * foe->radius != e.r2)
            break;
    }
    if (k < n) {
        changed = true;
        std::size_t kept = k;
        for (; k < n; ++k) {
            Entry e = foes_[k];
            const Foe* foe = level.foes[e.slot];
            if (!take(level, e.slot, e)) {
                if (foe) excluded_.push_back(e.slot);
                continue;
            }
            foes_[kept++] = e;
        }
        foes_.resize(kept);
    }
    std::size_t still = 0;
    Entry e{};
    for (std::size_t k = 0; k < excluded_.size(); ++k) {
        const std::uint32_t slot = excluded_[k];
        if (take(level, slot, e)) {
            foes_.push_back(e);
            changed = true;
        } else if (level.foes[slot]) {
            excluded_[still++] = slot;
        }
    }
    excluded_.resize(still);
    if (!changed) return;
    // Strips are kept while every foe still lies within them; otherwise they are laid out afresh.
    for (const Entry& f : foes_)
        if (f.y < minY_ || f.y >= minY_ + double(strips_) * stripHeight_) return layOut();
    for (Entry& f : foes_)
        f.strip = stripOf(f.y);
    for (std::size_t i = 1; i < foes_.size(); ++i) {
        const Entry f = foes_[i];
        std::size_t j = i;
        for (; j > 0 && entryOrder(f, foes_[j - 1]); --j)
            foes_[j] = foes_[j - 1];
        foes_[j] = f;
    }
    index();
}
