#include "spawning/Formations.h"

#include <bitset>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "combat/Foe.h"
#include "core/Game.h"
#include "core/Tweens.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"
#include "platform/system/DataDir.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"

namespace {

bool takeSlot(Foe& f, double d, double lifespan, double t1, double t2) {
    return Formations::getSlot(f, d, lifespan, t1, t2);
}

std::optional<Formations::Point> readPoint(const nlohmann::json& slot, const char* key) {
    auto it = slot.find(key);
    // The markers stand in the clip at float positions.
    auto inRange = [](const nlohmann::json& v) {
        return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (it == slot.end() || !it->is_array() || it->size() != 2 || !inRange((*it)[0]) || !inRange((*it)[1]))
        return std::nullopt;
    return Formations::Point{(*it)[0].get<double>(), (*it)[1].get<double>()};
}

} // namespace

std::string Formations::defaultPath() { return pf::dataDir() + "/formations.json"; }

Formations::Formations(const std::string& path) : pf::Clip(FRAMES) {
    try {
        const auto text = pf::readWholeFile(path);
        if (!text) throw std::runtime_error("cannot be read");
        const nlohmann::json doc = pf::JsonText::parse(*text);
        // Frame and slot numbers outside the table are skipped, and compared as read: a cast of a number
        // beyond int is undefined.
        for (const nlohmann::json& frame : doc.at("frames")) {
            const double n = frame.at("frame").get<double>();
            if (!(n >= 1 && n < FRAMES + 1)) continue;
            for (const nlohmann::json& slot : frame.at("slots")) {
                const double k = slot.at("slot").get<double>();
                if (!(k >= 1 && k < MAX_SLOT + 1)) continue;
                Slot& s = table_[std::size_t(n)][std::size_t(k)];
                s.start = readPoint(slot, "start");
                s.mid = readPoint(slot, "mid");
                s.end = readPoint(slot, "end");
            }
        }
        loaded_ = true;
    } catch (const std::exception& e) {
        table_ = {};
        std::fprintf(stderr, "torvasse2: the formations are missing: %s: %s\n", path.c_str(), e.what());
    }
    // Foes are placed by the clip from now on, not by the foe base's stand-in.
    Foe::takeSlot = &takeSlot;
    refreshFrame();
}

Formations::~Formations() {
    // Still placing foes when another clip has taken this one's place.
    const bool replaced = formations && formations.get() != this;
    if (!replaced && Foe::takeSlot == &takeSlot) Foe::takeSlot = nullptr;
}

void Formations::onFrameEntered(int frame) {
    // The markers of this frame only, as named children.
    removeChildren(0, -1, true);
    for (int k = 1; k <= MAX_SLOT; ++k) {
        const Slot& s = table_[std::size_t(frame)][std::size_t(k)];
        const std::pair<const char*, const std::optional<Point>*> points[] = {
            {"start", &s.start}, {"mid", &s.mid}, {"end", &s.end}};
        for (const auto& [kind, point] : points) {
            if (!*point) continue;
            auto mark = std::make_unique<pf::Sprite>();
            mark->setName(kind + std::to_string(k));
            mark->setPosition(float((*point)->x), float((*point)->y));
            addChild(std::move(mark));
        }
    }
}

std::optional<Formations::Point> Formations::marker(const std::string& name) const {
    const pf::DisplayObject* mark = findByName(name);
    if (!mark) return std::nullopt;
    return Point{mark->x(), mark->y()};
}

void Formations::setFormation(int n) {
    currentFormation = n;
    index = 1;
    spaces = SPACES;
    swayX.reset();
    swayY.reset();
    activeOnEnter = false;
    activeOnExit = false;
    if (formations) formations->gotoAndStop(n);
}

void Formations::setManual(double x, double y) {
    currentFormation = MANUAL;
    originX = x;
    originY = y;
}

void Formations::reset() {
    formations.reset();
    currentFormation = 0;
    index = 0;
    spaces = 0;
    originX = originY = 0;
    activeOnEnter = activeOnExit = false;
    swayX.reset();
    swayY.reset();
    age = 0;
}

bool Formations::getSlot(Foe& f, double d, double lifespan, double t1, double t2) {
    if (currentFormation == MANUAL) {
        f.setPosition(float(originX), float(originY));
        f.timeOutable = true;
        f.lifespan = 99;
        f.active = true;
        return true;
    }
    if (!formations) return false;

    // Numbers up to 19 wrap back to 1 (20 is passed over); from 20 on the search only goes up. Each
    // number is tried once, so a frame without a fitting slot refuses the foe instead of searching on.
    int k = index;
    std::bitset<MAX_SLOT + 1> tried;
    std::optional<Point> start;
    for (;;) {
        if (k > MAX_SLOT) return false;
        if (k >= 0) {
            if (tried[std::size_t(k)]) return false;
            tried[std::size_t(k)] = true;
        }
        if (k >= 1 && (start = formations->marker("start", k))) break;
        ++k;
        if (k == spaces) k = 1;
    }
    index = k;
    const std::optional<Point> m = formations->marker("mid", k);
    const std::optional<Point> e = formations->marker("end", k);

    f.setPosition(float(start->x), float(start->y));
    // The flags in force now, whatever callers set before the foe's tweens start.
    const bool enterFlag = activeOnEnter, exitFlag = activeOnExit;
    f.active = false;
    pf::Juggler* clock = Game::gameJuggler.get();

    if (m && clock) {
        pf::TweenProps entry{{"x", float(m->x)}, {"y", float(m->y)}};
        entry.delay = d;
        entry.transition = pf::Transitions::EASE_OUT;
        entry.onStart = [&f, enterFlag] { f.active = enterFlag; };
        entry.onComplete = [&f] { f.active = true; };
        Tweens::plainTween(f, t1, std::move(entry));
    }
    if (swayX) {
        f.xSwaySpeed = (*swayX)[0];
        f.xSwayDistance = (*swayX)[1];
    }
    if (swayY) {
        f.ySwaySpeed = (*swayY)[0];
        f.ySwayDistance = (*swayY)[1];
    }
    if (d != 0 && clock) {
        f.deactivate();
        clock->delayCall(
            f, [&f] { f.activate(); }, d);
    }

    // At the end of its path a foe still alive leaves the level (escaped when it is scored); one that
    // died on the way finishes its own fade.
    auto removeAtEnd = [&f] {
        if (!f.dead) f.kill();
    };
    if (e && !m && clock) {
        pf::TweenProps crossing;
        if (swayY)
            crossing.set("x", float(e->x));
        else if (swayX)
            crossing.set("y", float(e->y));
        else
            crossing.set("x", float(e->x)).set("y", float(e->y));
        crossing.delay = d;
        crossing.onStart = [&f, enterFlag] { f.active = enterFlag; };
        crossing.onComplete = removeAtEnd;
        Tweens::plainTween(f, t2, std::move(crossing));
    } else if (e && m && clock && std::isfinite(lifespan)) {
        pf::TweenProps exit{{"x", float(e->x)}, {"y", float(e->y)}};
        exit.delay = d + t1 + lifespan;
        exit.transition = pf::Transitions::EASE_IN;
        exit.onStart = [&f, exitFlag] { f.active = exitFlag; };
        exit.onComplete = removeAtEnd;
        Tweens::plainTween(f, t2, std::move(exit));
    }
    ++index;
    return true;
}
