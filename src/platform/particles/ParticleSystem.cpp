/*
 * Simulates and draws a pool of particles. advanceTime() drives it: it ages the living, emits new
 * ones while emission time is left, and calls the listeners once emission is over and no particle
 * remains. The living occupy the first count_ slots of particles_, which has at least capacity_
 * slots, and emitQuads() and boundsIn() read just those. Random values come from one generator
 * seeded at construction, so a seed fixes their sequence. A listener's callback may destroy the
 * system, which alive_ reveals.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/assets/VectorClip.h"
#include "platform/render/BatchBuilder.h"

namespace pf {

// A listener whose owner has gone is only marked dead, because advanceTime() may be walking the
// list by index; the dead are erased after that walk.
struct ParticleSystem::Listener : TargetLink {
    std::function<void()> callback;
    bool dead = false;
    void onTargetGone() override { dead = true; }
};

// A seed of 0 becomes 1, since an xorshift generator whose state is 0 yields nothing but 0.
ParticleSystem::ParticleSystem(const ParticleConfig& config, uint64_t seed)
    : DisplayObject(Kind::Custom), config_(config), rng_(seed ? seed : 1), alive_(std::make_shared<bool>(true)) {
    emitterX_ = config.sourceX;
    emitterY_ = config.sourceY;
    setCapacity(config.maxParticles);
}

ParticleSystem::~ParticleSystem() { *alive_ = false; }

const TexturePtr& ParticleSystem::defaultTexture() {
    // Built on first use and shared by all systems without a texture. It is white, so the
    // particle's colour alone decides the tint.
    static const TexturePtr dot = [] {
        CairoCanvas canvas(32, 32);
        if (canvas.ok()) {
            cairo_pattern_t* glow = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.8);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
            cairo_set_source(canvas.cr(), glow);
            cairo_paint(canvas.cr());
            cairo_pattern_destroy(glow);
            cairo_surface_flush(canvas.surface());
        }
        return Texture::fromBitmap(canvas.toBitmap());
    }();
    return dot;
}

void ParticleSystem::setTexture(TexturePtr texture) {
    frames_.clear();
    if (texture) frames_.push_back(std::move(texture));
}

void ParticleSystem::setFrames(std::vector<TexturePtr> frames) {
    // Nulls go here because emitQuads() dereferences the frames without a check.
    std::erase(frames, nullptr);
    frames_ = std::move(frames);
}

void ParticleSystem::emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const {
    if (config_.additive()) blend = BlendMode::Add;
    // A source factor of one (the usual glow: one, one) adds the colour whatever its alpha, as
    // premultiplied drawing does; the effect colours carry alpha 0 and must still show.
    const bool ignoreColorAlpha = config_.additive() && config_.blendSource == 1;
    const size_t nFrames = frames_.empty() ? 1 : frames_.size();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[size_t(i)];
        float a = (ignoreColorAlpha ? 1.0f : std::clamp(p.color.a, 0.0f, 1.0f)) * alpha;
        if (a <= 0 || p.size <= 0) continue;
        size_t frame = 0;
        if (nFrames > 1) {
            // Eight frames at 30 per second, a start of 0.5 and an age of 0.25 s give 4 + 7.5 =
            // 11.5, so frame 11: looping shows 3, otherwise the last frame, 7, stays.
            double f = p.frameStart * double(nFrames) + p.currentTime * config_.animation.frameRate;
            frame = config_.animation.loop ? size_t(f) % nFrames : std::min(size_t(f), nFrames - 1);
        }
        const TexturePtr& tex = frames_.empty() ? defaultTexture() : frames_[frame];
        const Texture& t = *tex;
        const Bitmap& bmp = t.bitmap();
        if (bmp.width <= 0 || bmp.height <= 0 || t.width() <= 0) continue;
        const Rect& r = t.region();
        // The particle's size is its width; the height follows the texture's proportions. A size
        // of 20 with a 40 by 20 texture gives half extents of 10 and 5.
        float hw = p.size / 2, hh = p.size * t.height() / t.width() / 2;
        float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        Matrix m = world * Matrix{cs, sn, -sn, cs, p.x, p.y};
        auto c8 = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        b.addQuad(tex, blend, m, -hw, -hh, hw, hh, r.x / float(bmp.width), r.y / float(bmp.height),
                  (r.x + r.width) / float(bmp.width), (r.y + r.height) / float(bmp.height),
                  SDL_Color{c8(p.color.r), c8(p.color.g), c8(p.color.b), c8(a)});
    }
}

Rect ParticleSystem::boundsIn(const Matrix& m) const {
    if (count_ == 0) {
        Point o = m.apply(emitterX_, emitterY_);
        return Rect{o.x, o.y, 0, 0};
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[size_t(i)];
        float h = p.size / 2;
        for (Point c : {m.apply(p.x - h, p.y - h), m.apply(p.x + h, p.y - h), m.apply(p.x + h, p.y + h),
                        m.apply(p.x - h, p.y + h)}) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::setCapacity(int maxParticles) {
    capacity_ = std::max(0, maxParticles);
    // Storage grows but never shrinks. Going from 100 to 40 keeps 100 slots and drops the living
    // particles from the 41st on.
    if (size_t(capacity_) > particles_.size()) particles_.resize(size_t(capacity_));
    count_ = std::min(count_, capacity_);
}

void ParticleSystem::start(double duration) {
    if (disposed_ || !(duration > 0)) return;
    emissionTime_ = duration;
    completeDue_ = true;
}

// Completion is still due after a stop: it is reported by a later advanceTime() once no particle
// is left, never from here.
void ParticleSystem::stop(bool clearParticles) {
    emissionTime_ = 0;
    frameTime_ = 0;
    if (clearParticles) count_ = 0;
}

float ParticleSystem::random01() {
    // xorshift64*: small, fast and the same on every machine.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    uint64_t v = rng_ * 2685821657736338717ull;
    // The top 53 bits times 2 to the power of -53 give a value below 1 as a double, but rounding
    // to float can make it exactly 1.
    return float(double(v >> 11) * (1.0 / 9007199254740992.0));
}

float ParticleSystem::random() { return random01() * 2.0f - 1.0f; }

// The draws happen in a fixed order, which the braced lists keep too, so adding or moving one
// changes the later values for the same seed.
void ParticleSystem::spawn(Particle& p) {
    const ParticleConfig& c = config_;
    float life = c.lifespan + c.lifespanVariance * random();
    p.currentTime = 0;
    p.totalTime = std::max(life, 0.0f);
    p.x = emitterX_ + c.sourceVarianceX * random();
    p.y = emitterY_ + c.sourceVarianceY * random();
    p.startX = emitterX_;
    p.startY = emitterY_;
    float angle = c.angle + c.angleVariance * random();
    float speed = c.speed + c.speedVariance * random();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.emitRadius = c.maxRadius + c.maxRadiusVariance * random();
    float inner = c.minRadius + c.minRadiusVariance * random();
    // A particle with no life gets a span of 1 to avoid dividing by 0; advanceTime() does not
    // count it in.
    float span = p.totalTime > 0 ? p.totalTime : 1.0f;
    p.emitRadiusDelta = (inner - p.emitRadius) / span;
    p.emitRotation = angle;
    p.emitRotationDelta = c.rotatePerSecond + c.rotatePerSecondVariance * random();
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * random();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * random();
    float startSize = std::max(0.1f, c.startSize + c.startSizeVariance * random());
    float endSize = std::max(0.1f, c.endSize + c.endSizeVariance * random());
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) / span;
    auto channel = [&](float base, float var) { return base + var * random(); };
    ParticleColor s{channel(c.startColor.r, c.startColorVariance.r), channel(c.startColor.g, c.startColorVariance.g),
                    channel(c.startColor.b, c.startColorVariance.b), channel(c.startColor.a, c.startColorVariance.a)};
    ParticleColor e{channel(c.endColor.r, c.endColorVariance.r), channel(c.endColor.g, c.endColorVariance.g),
                    channel(c.endColor.b, c.endColorVariance.b), channel(c.endColor.a, c.endColorVariance.a)};
    p.color = s;
    p.colorDelta = {(e.r - s.r) / span, (e.g - s.g) / span, (e.b - s.b) / span, (e.a - s.a) / span};
    float startRot = c.startRotation + c.startRotationVariance * random();
    float endRot = c.endRotation + c.endRotationVariance * random();
    p.rotation = startRot;
    p.rotationDelta = (endRot - startRot) / span;
    p.frameStart = c.animation.randomStartFrames != 0 ? random01() : 0.0f;
}

void ParticleSystem::advanceParticle(Particle& p, float dt) {
    // Never runs past the end of life, so sizes, colours and rotation do not overshoot their end
    // values.
    dt = std::min(dt, p.totalTime - p.currentTime);
    if (dt <= 0) return;
    p.currentTime += dt;
    if (config_.emitterType == ParticleConfig::EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.emitRadius += p.emitRadiusDelta * dt;
        // Uses the emitter's present position, so these particles follow it when it moves; gravity
        // particles keep the start point of their spawn.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        float dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids dividing by 0 at the start point, where the direction becomes 0 and
        // neither acceleration acts.
        float dist = std::max(0.01f, std::sqrt(dx * dx + dy * dy));
        float rx = dx / dist, ry = dy / dist;
        // The outward direction turned a quarter: (1, 0) gives (0, 1). It must come before rx and
        // ry are scaled by the radial acceleration.
        float tx = -ry * p.tangentialAcceleration, ty = rx * p.tangentialAcceleration;
        rx *= p.radialAcceleration;
        ry *= p.radialAcceleration;
        p.velocityX += dt * (config_.gravityX + rx + tx);
        p.velocityY += dt * (config_.gravityY + ry + ty);
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
    }
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
}

void ParticleSystem::advanceTime(double seconds) {
    if (disposed_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    const float dt = float(seconds);

    // Age the living particles; the dead are replaced by the last one (order is not kept).
    for (int i = 0; i < count_;) {
        Particle& p = particles_[size_t(i)];
        if (p.currentTime + dt < p.totalTime) {
            advanceParticle(p, dt);
            ++i;
        } else {
            // The particle swapped in takes index i, which is not advanced, so it is aged in this
            // pass too.
            if (i != count_ - 1) std::swap(p, particles_[size_t(count_ - 1)]);
            --count_;
        }
    }

    if (emissionTime_ > 0) {
        float rate = config_.effectiveEmissionRate();
        if (rate > 0) {
            double between = 1.0 / rate;
            // frameTime_ is how long ago the next particle was due. At 10 per second a first frame
            // of 0.25 s emits particles aged 0.25, 0.15 and 0.05 s and leaves -0.05, so the next
            // is due 0.05 s into the following frame.
            frameTime_ += seconds;
            while (frameTime_ > 0) {
                if (count_ >= capacity_) { // full: the due particles are skipped, not queued
                    // Takes off whole intervals, keeping the rhythm: 0.25 at 0.1 apart loses 0.3
                    // and leaves -0.05, as if the three had been emitted.
                    frameTime_ -= std::ceil(frameTime_ / between) * between;
                    break;
                }
                {
                    Particle& p = particles_[size_t(count_)];
                    spawn(p);
                    if (p.totalTime > 0) {
                        ++count_;
                        // Spread the particles of one frame over it: each has lived since it was due.
                        advanceParticle(p, float(std::min<double>(frameTime_, seconds)));
                    }
                }
                // Spent even on a particle with no life, or the loop could go on without end.
                frameTime_ -= between;
            }
        }
        // A residue of rounding (0.1 s as six frames of 1/60) must not buy one more frame of emission.
        if (emissionTime_ != forever) emissionTime_ = emissionTime_ - seconds > 1e-9 ? emissionTime_ - seconds : 0.0;
        if (emissionTime_ <= 0) frameTime_ = 0;
    }
    particlesChanged();

    if (completeDue_ && emissionTime_ <= 0 && count_ == 0) {
        // Cleared before the callbacks, so one that calls start() gets a new completion.
        completeDue_ = false;
        auto alive = alive_;
        size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i]->dead) continue;
            // A copy, as the callback may destroy the system and with it the stored function.
            auto callback = listeners_[i]->callback;
            callback();
            if (!*alive) return;
        }
        std::erase_if(listeners_, [](const auto& l) { return l->dead; });
    }
}

void ParticleSystem::addCompleteListener(Tweenable& owner, std::function<void()> callback) {
    if (!callback) return;
    auto l = std::make_unique<Listener>();
    l->callback = std::move(callback);
    l->link(&owner);
    listeners_.push_back(std::move(l));
}

void ParticleSystem::removeCompleteListeners(Tweenable& owner) {
    for (auto& l : listeners_)
        if (l->target() == &owner) {
            l->dead = true;
            l->unlink();
        }
}

// No completion is reported after this: the listeners are marked dead, and start() and
// advanceTime() do nothing.
void ParticleSystem::dispose() {
    disposed_ = true;
    emissionTime_ = 0;
    count_ = 0;
    for (auto& l : listeners_) {
        l->dead = true;
        l->unlink();
    }
    DisplayObject::dispose();
}

} // namespace pf
