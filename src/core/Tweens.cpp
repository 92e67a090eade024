/*
 * Starts motion tweens by handing an object, a duration and target values to one of three jugglers
 * held by Game, and returns the new tween's handle. Both simpleTween overloads pull x and y
 * targets inside the field first, while plainTween, bulletTween and shotTween pass the targets on
 * as given.
 */
#include "core/Tweens.h"

#include "combat/Bullet.h"
#include "core/Game.h"
#include "core/Level.h"
#include "platform/tween/Juggler.h"

namespace {

void clampValue(float* v, float lo, float hi) {
    if (!v || *v == 0) return; // an absent target or one of 0 is left alone
    if (*v < lo) *v = lo;
    else if (*v > hi) *v = hi;
}

} // namespace

void Tweens::clampToField(pf::TweenProps& props) {
    clampValue(props.find("x"), 50, Level::width - 50);
    clampValue(props.find("y"), 50, Level::height - 50);
}

pf::TweenHandle Tweens::simpleTween(pf::Tweenable& foe, double seconds, pf::TweenProps& props) {
    clampToField(props);
    return Game::gameJuggler->tween(foe, seconds, std::move(props)).handle();
}

pf::TweenHandle Tweens::simpleTween(pf::Tweenable& foe, double seconds, pf::TweenProps&& props) {
    // The named parameter is an lvalue here, so this picks the overload above instead of calling
    // itself.
    return simpleTween(foe, seconds, props);
}

pf::TweenHandle Tweens::plainTween(pf::Tweenable& foe, double seconds, pf::TweenProps props) {
    return Game::gameJuggler->tween(foe, seconds, std::move(props)).handle();
}

pf::TweenHandle Tweens::bulletTween(pf::Tweenable& bullet, double seconds, pf::TweenProps props) {
    if (Bullet::bulletsDisabled > 0) return {};
    return Game::bulletJuggler->tween(bullet, seconds, std::move(props)).handle();
}

pf::TweenHandle Tweens::shotTween(pf::Tweenable& shot, double seconds, pf::TweenProps props) {
    return Game::gameJuggler3->tween(shot, seconds, std::move(props)).handle();
}
