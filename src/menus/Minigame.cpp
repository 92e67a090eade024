#include "menus/Minigame.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/Options.h"
#include "progression/Achievements.h"
#include "platform/audio/Audio.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/system/Random.h"

namespace {

constexpr float SLIME_SCALE = 0.75f;
constexpr int DROPLETS = 8;

// Two short squelches of the slimes' own: a rising bloop as one appears, a wet falling splat as it pops.
std::vector<int16_t> squelch(double from, double to, double seconds, double noise) {
    const int n = int(seconds * pf::Audio::RATE);
    std::vector<int16_t> out(size_t(std::max(n, 1)));
    double phase = 0;
    uint32_t seed = 0x5EED1u;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double freq = from * std::pow(to / from, t);
        phase += 2 * std::numbers::pi * freq / pf::Audio::RATE;
        seed = seed * 1664525u + 1013904223u;
        const double grit = (double(seed >> 8) / double(1u << 24) - 0.5) * 2;
        const double envelope = std::sin(std::numbers::pi * std::min(1.0, t * 4)) * (1 - t);
        const double v = (std::sin(phase) * (1 - noise) + grit * noise) * envelope * 0.5;
        out[size_t(i)] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
    }
    return out;
}

const pf::ClipSound& appearSound() {
    static const pf::ClipSound sound(squelch(180, 520, 0.16, 0.08));
    return sound;
}

const pf::ClipSound& splatSound() {
    static const pf::ClipSound sound(squelch(420, 90, 0.22, 0.45));
    return sound;
}

} // namespace

// ---- a slime ----

Slimes::Slimes(Minigame* owner) : pf::Clip(FRAMES), owner_(owner) {
    addFrameLabel("intro", INTRO);
    addFrameLabel("stand", STAND);
    addFrameLabel("die", DIE);
    auto look = std::make_unique<Symbol1mgg_19>();
    look->setName("look");
    // Standing on the slime's origin: the blob's foot at (0, 0).
    look->setPosition(-24, -40);
    look_ = &addChild(std::move(look));
    // What a press meets: the blob's box, drawn clear.
    auto hit = std::make_unique<pf::Quad>(48, 40, 0x000000);
    hit->setName("hit");
    hit->setPosition(-24, -40);
    hit->setAlpha(0);
    addChild(std::move(hit));
    for (int i = 0; i < DROPLETS; ++i) {
        auto drop = std::make_unique<pf::Quad>(6, 6, 0xE8FFE0);
        drop->setName("drop");
        drop->setVisible(false);
        drop->setTouchable(false);
        addChild(std::move(drop));
    }
    addFrameScript(1, [this] {
        monster_ = 1 + pf::Random::below(13);
        look_->enterFirstFrame(); // the look shows its holder's kind
        ready = false;
        gotoAndPlay("intro");
    });
    // A random wait before it shows.
    addFrameScript(3, [this] { gotoAndPlay(5 + pf::Random::below(50)); });
    addFrameScript(APPEAR, [this] { setPointerEnabled(false); });
    addFrameScript(TAPPABLE, [this] {
        if (pressHandler_ < 0) pressHandler_ = on(pf::ClipEvent::PointerPress, [this](pf::ClipEventInfo&) { splat(); });
        setHandCursor(true);
        setPointerEnabled(true);
    });
    addFrameScript(VOLUME, [this] { Options::setVolume(this); });
    addFrameScript(READY, [this] { ready = true; });
    addFrameScript(LOOP_END, [this] { gotoAndPlay("stand"); });
    addFrameScript(DIE, [this] {
        setPointerEnabled(false);
        if (pressHandler_ >= 0) off(pressHandler_);
        pressHandler_ = -1;
        setHandCursor(false);
        if (owner_) owner_->addScore();
        Options::setVolume(this);
    });
    addFrameScript(GONE, [this] {
        stop();
        if (owner_) owner_->death(*this); // deletes this slime: nothing may follow
    });
    setPointerEnabled(false);
    setTouchGroup(true);
}

void Slimes::splat() {
    // A press pops it for good: the launcher's hidden control must not pop it a second time.
    ready = false;
    gotoAndPlay("die");
}

void Slimes::playOwnSound(int which) {
    (which == 0 ? appearSound() : splatSound()).play(soundVolume_);
    ++soundsPlayed_;
}

void Slimes::onFrameEntered(int frame) {
    // The look follows where the slime is in its life: hidden while it waits, growing in with a bounce,
    // breathing while it idles, flattening and bursting into droplets as it pops.
    float sx = 1, sy = 1, alpha = 1;
    bool shown = true;
    if (frame < APPEAR) {
        shown = false;
    } else if (frame < READY) {
        const float t = float(frame - APPEAR + 1) / float(READY - APPEAR);
        const float grow = t < 0.7f ? t / 0.7f * 1.15f : 1.15f - (t - 0.7f) / 0.3f * 0.15f;
        sx = grow;
        sy = grow;
        if (frame == APPEAR) playOwnSound(0);
    } else if (frame < DIE) {
        const float breath = std::sin(float(frame - READY) / float(LOOP_END - READY) * 2 * std::numbers::pi_v<float> * 2);
        sx = 1 + 0.05f * breath;
        sy = 1 - 0.06f * breath;
    } else {
        const float t = float(frame - DIE) / float(GONE - DIE);
        sx = 1 + 0.9f * std::min(1.f, t * 3);
        sy = std::max(0.08f, 1 - 0.92f * std::min(1.f, t * 3));
        alpha = 1 - t;
        if (frame == DIE) playOwnSound(1);
    }
    look_->setVisible(shown);
    look_->setScaleX(sx);
    look_->setScaleY(sy);
    look_->setPosition(-24 * sx, -40 * sy);
    look_->setAlpha(alpha);
    int k = 0;
    for (int i = 0; i < numChildren(); ++i) {
        pf::DisplayObject* d = getChildAt(i);
        if (!d || d->name() != "drop") continue;
        const bool popping = frame >= DIE;
        d->setVisible(popping);
        if (popping) {
            const float t = float(frame - DIE) / float(GONE - DIE);
            const float a = float(k) / DROPLETS * 2 * std::numbers::pi_v<float>;
            const float r = 10 + 46 * t;
            d->setPosition(std::cos(a) * r - 3, -16 + std::sin(a) * r * 0.7f + 30 * t * t - 3);
            d->setAlpha(1 - t);
        }
        ++k;
    }
}

// ---- the game ----

Minigame::Minigame() : pf::Clip(1) {
    setName("minigame");
    auto derp = std::make_unique<pf::Quad>(40, 30, 0x66CC66);
    derp->setName("derp");
    derp_ = &addChild(std::move(derp));
    auto counter = std::make_unique<scorecounter_52>();
    counter->setName("t");
    counter->setPosition(1000, 50);
    t = &addChild(std::move(counter));
    addFrameScript(1, [this] { init(); });
    addEnterFrame([this] { retired_.clear(); });
    stop();
}

Minigame::~Minigame() {
    if (instance == this) instance = nullptr;
}

void Minigame::init() {
    if (derp_) derp_->removeFromParent();
    derp_ = nullptr;
    for (int i = 0; i < SLIMES; ++i) life();
    instance = this;
}

void Minigame::life() {
    auto slime = std::make_unique<Slimes>(this);
    slime->setScale(SLIME_SCALE);
    slime->setX(float(300 + 615 * pf::Random::next()));
    Slimes& made = addChild(std::move(slime));
    foe = &made;
    int lane = pf::Random::below(LANES);
    while (foes[size_t(lane)]) lane = pf::Random::below(LANES);
    made.setY(float(30 + 20 * lane));
    foes[size_t(lane)] = &made;
    laneListLength_ = std::max(laneListLength_, lane + 1);
    sortLayers();
    made.refreshFrame();
    made.play();
}

void Minigame::death(Slimes& slime) {
    for (Slimes*& lane : foes)
        if (lane == &slime) {
            lane = nullptr;
            break;
        }
    if (foe == &slime) foe = nullptr;
    // The slime is inside its own last frame: it goes at the next frame.
    if (auto gone = releaseChild(slime)) retired_.push_back(std::move(gone));
    life();
}

void Minigame::addScore() {
    ++score;
    if (t) {
        t->gotoAndPlay(2);
        t->scoreText().setText(std::to_string(score));
    }
    if (score > 99) Achievements::unlock(Achievements::slimes);
}

void Minigame::sortLayers() {
    // Walking the lanes from the bottom one up, the k-th slime found belongs at numChildren - 2 - k: the
    // slimes in lane order just under the counter. Moving each to the top in lane order, then the counter,
    // puts every one there whatever the order the children were in.
    for (Slimes* s : foes)
        if (s) setChildIndex(*s, numChildren() - 1);
    if (t) setChildIndex(*t, numChildren() - 1);
}

int Minigame::slimeCount() const {
    int n = 0;
    for (Slimes* s : foes) n += s ? 1 : 0;
    return n;
}
