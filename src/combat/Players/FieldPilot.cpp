#include "combat/Players/FieldPilot.h"

#include <array>
#include <memory>

#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Options.h"
#include "platform/display/Image.h"

const ProjectileType* findShotRecord(std::string_view name) {
    for (const ProjectileType& t : Bullets::shotRecords())
        if (t.name == name) return &t;
    return nullptr;
}

namespace {

struct ShotExtra {
    double age2 = 0;
    Foe* targetFoe = nullptr;
};

// Slot i of the shot table is always pool object i, so the slot index finds a shot's extras.
std::array<ShotExtra, Shot::SLOTS> extras;
ShotExtra spare; // for a shot in no slot

ShotExtra& extraOf(const Shot& s) {
    return s.index >= 0 && std::size_t(s.index) < extras.size() ? extras[std::size_t(s.index)] : spare;
}

std::unique_ptr<pf::Image> effectImage(std::string_view graphic, float scale, float alpha) {
    pf::TexturePtr tex = Graphics::getTextureFromAtlas(graphic);
    if (!tex) tex = Graphics::getTextureFromAtlas3(graphic);
    if (!tex) return nullptr;
    auto img = std::make_unique<pf::Image>(tex);
    img->setPivot(img->width() / 2, img->height() / 2);
    img->setScale(scale);
    img->setAlpha(alpha);
    return img;
}

} // namespace

ShotBody ShotBody::of(Shot& s) {
    ShotExtra& e = extraOf(s);
    return ShotBody{s, s.age, e.age2, s.dead, s.speedX, s.speedY, s.tempNum, e.targetFoe};
}

void ShotBody::clear(const Shot& s) {
    extraOf(s) = ShotExtra{};
}

void ShotEffects::ring(double x, double y, std::string_view graphic, double scale, double time) {
    Level* level = Level::instance;
    if (!level || !level->topLayer || !Game::gameJuggler) return;
    const double m = Options::particleMultiplier * 1.5;
    if (m <= 0) return;
    auto made = effectImage(graphic, 0.2f, 0.99f);
    if (!made) return;
    pf::Image& img = level->topLayer->addChild(std::move(made));
    img.setPosition(float(x), float(y));
    Game::gameJuggler->tween(img, time * m * Options::enemySpeed)
        .to("scale", float(scale * m))
        .to("alpha", 0)
        .transition(pf::Transitions::EASE_OUT)
        .onComplete([&img] { img.removeFromParent(); });
}

void ShotEffects::pulse(std::string_view graphic, double scale) {
    Level* level = Level::instance;
    if (!level || !level->bulletWaveLayer || !Game::gameJuggler) return;
    auto made = effectImage(graphic, 0.6f, 1);
    if (!made) return;
    pf::Image& img = level->bulletWaveLayer->addChild(std::move(made));
    img.setPosition(float(Bullet::originX), float(Bullet::originY));
    // Grows for 0.1 s and shrinks back for 0.1 s.
    pf::TweenProps props{{"scale", float(scale)}};
    props.transition = pf::Transitions::EASE_IN_OUT;
    props.reverse = true;
    props.repeatCount = 2;
    props.onComplete = [&img] { img.removeFromParent(); };
    Game::gameJuggler->tween(img, 0.1, std::move(props));
}
