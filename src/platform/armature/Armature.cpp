#include "platform/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/armature/PartArt.h"
#include "platform/render/BatchBuilder.h"

namespace pf {

// One registered callback. When its owner goes it is only flagged dead, because dispatch() may be
// walking listeners_ at that moment; compactListeners() frees it later.
struct Armature::Listener : TargetLink {
    ArmatureEventType type = ArmatureEventType::Frame;
    ArmatureCallback callback;
    bool dead = false;
    void onTargetGone() override { dead = true; }
};

// Draws the bones' pictures under their poses.
class Armature::Body : public DisplayObject {
public:
    explicit Body(const Armature& owner) : DisplayObject(Kind::Custom), owner_(owner) { setTouchable(false); }

    void emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const override {
        const auto& poses = owner_.poses_;
        for (size_t i = 0; i < poses.size(); ++i) {
            const BonePicture& pic = owner_.pictures_[i];
            const BonePose& p = poses[i];
            float a = alpha * p.alpha;
            // A bone without a texture or faded to nothing gives no quad, though boneBounds()
            // still counts it.
            if (!pic.texture || a <= 0) continue;
            const Texture& t = *pic.texture;
            const Bitmap& bmp = t.bitmap();
            if (bmp.width <= 0 || bmp.height <= 0) continue;
            const Rect& r = t.region();
            Matrix m = world * Matrix{p.a, p.b, p.c, p.d, p.tx, p.ty};
            // The quad is centred on the bone's origin: a 40 by 20 picture spans -20..20 and
            // -10..10 before the pose turns and scales it.
            float hw = pic.width / 2, hh = pic.height / 2;
            // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps an alpha
            // above 1 from overflowing.
            auto alpha8 = Uint8(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
            // Texture coordinates are fractions of the whole bitmap: a region at x 64, 32 wide, in
            // a bitmap 256 wide runs from 0.25 to 0.375.
            b.addQuad(pic.texture, blend, m, -hw, -hh, hw, hh, r.x / float(bmp.width), r.y / float(bmp.height),
                      (r.x + r.width) / float(bmp.width), (r.y + r.height) / float(bmp.height),
                      SDL_Color{255, 255, 255, alpha8});
        }
    }

    Rect boundsIn(const Matrix& world) const override { return owner_.boneBounds(world); }

private:
    const Armature& owner_;
};

namespace {

// Length of the stand-in played for an animation the data does not hold.
constexpr float standInDuration = 0.5f;

// Blends linearly between the two keys around t and holds the first or last key outside them. The
// track needs at least one key, in rising time order. With keys at 0.2 and 0.6, t = 0.3 gives f =
// 0.25, so x going from 10 to 30 yields 15. Rotation is not wrapped: from 3 to -3 radians it turns
// back through 0.
BoneKey sample(const BoneTrack& track, float t) {
    const std::vector<BoneKey>& keys = track.keys;
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    for (size_t i = 1; i < keys.size(); ++i) {
        const BoneKey& b = keys[i];
        if (t > b.time) continue;
        const BoneKey& a = keys[i - 1];
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        auto mix = [f](float x, float y) { return x + (y - x) * f; };
        return BoneKey{t, mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation),
                       mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY), mix(a.alpha, b.alpha)};
    }
    return keys.back();
}

} // namespace

// data_ is a bare pointer, so data must outlive the armature; the shared owner is held for the
// armature's whole life.
Armature::Armature(const ArmatureData& data, std::shared_ptr<const SkeletonData> owner)
    : data_(&data), owner_(std::move(owner)), alive_(std::make_shared<bool>(true)) {
    poses_.resize(data.bones.size());
    displays_.reserve(data.bones.size());
    for (const BoneData& b : data.bones) displays_.push_back(b.display);
    pictures_.resize(data.bones.size());
    body_ = &addChild(std::make_unique<Body>(*this));
    updatePoses();
}

void Armature::setPictures(std::vector<BonePicture> pictures, float textureScale) {
    // A list of the wrong length is ignored, which keeps pictures_ in step with the bones. The
    // texture scale is taken either way and serves later setBoneDisplay() calls.
    if (pictures.size() == pictures_.size()) pictures_ = std::move(pictures);
    textureScale_ = textureScale;
}

bool Armature::setBonePicture(std::string_view bone, BonePicture picture) {
    int i = data_->findBone(bone);
    if (i < 0) {
        lastError_ = "armature \"" + data_->name + "\" has no bone \"" + std::string(bone) + "\"";
        return false;
    }
    pictures_[size_t(i)] = std::move(picture);
    boneDisplayChanged(i);
    return true;
}

void Armature::setArtScale(float scale) { body_->setScale(scale); }
float Armature::artScale() const { return body_->scaleX(); }

// Applies the body's scale by hand, since boneBounds() works in the body's own space.
// Body::boundsIn() passes its matrix on unchanged.
Rect Armature::boundsIn(const Matrix& m) const {
    const float s = body_->scaleX();
    return boneBounds(m * Matrix{s, 0, 0, s, 0, 0});
}

// Box around the four transformed corners of each bone's picture, so a turned picture is covered
// in full.
Rect Armature::boneBounds(const Matrix& m) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (size_t i = 0; i < poses_.size(); ++i) {
        const BonePose& p = poses_[i];
        const BonePicture& pic = pictures_[i];
        Matrix w = m * Matrix{p.a, p.b, p.c, p.d, p.tx, p.ty};
        float hw = pic.width / 2, hh = pic.height / 2;
        for (Point c : {w.apply(-hw, -hh), w.apply(hw, -hh), w.apply(hw, hh), w.apply(-hw, hh)}) {
            if (!any) {
                x0 = x1 = c.x;
                y0 = y1 = c.y;
                any = true;
            }
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
    }
    // With no bones the result is an empty rectangle at the transformed origin, not at 0, 0.
    if (!any) {
        Point o = m.apply(0, 0);
        return Rect{o.x, o.y, 0, 0};
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The flag is shared with running dispatch() and advanceTime() calls, which hold their own pointer
// to it and can still read it once the armature is gone.
Armature::~Armature() { *alive_ = false; }

std::string_view Armature::currentAnimation() const {
    return current_ ? std::string_view(current_->name) : std::string_view();
}

void Armature::start(const AnimationData& anim) {
    current_ = &anim;
    time_ = 0;
    playing_ = true;
    complete_ = false;
    fresh_ = true;
    // Lets a running advanceTime() notice a restart, even of the same animation.
    ++generation_;
    updatePoses();
}

bool Armature::play(std::string_view animation) {
    if (disposed_) return false;
    if (const AnimationData* anim = data_->findAnimation(animation)) {
        start(*anim);
        return true;
    }
    lastError_ = "armature \"" + data_->name + "\" has no animation \"" + std::string(animation) + "\"";
    std::fprintf(stderr, "%s\n", lastError_.c_str());
    auto standIn = std::make_unique<AnimationData>();
    standIn->name = std::string(animation);
    standIn->duration = standInDuration;
    standIn->loop = false;
    // The old stand-in may be the animation whose event we are in: keep it until the next one.
    std::swap(standIn_, standIn);
    start(*standIn_);
    if (standIn) retired_.push_back(std::move(standIn));
    return false;
}

void Armature::stop() { playing_ = false; }

// Continues from where stop() left the playhead. A finished animation stays finished; only play()
// starts it again.
void Armature::resume() {
    if (!disposed_ && current_ && !complete_) playing_ = true;
}

bool Armature::dispatch(ArmatureEventType type, std::string_view name) {
    auto alive = alive_;
    ++dispatching_;
    size_t count = listeners_.size(); // listeners added now start with the next event
    for (size_t i = 0; i < count; ++i) {
        Listener& l = *listeners_[i];
        if (l.dead || l.type != type) continue;
        ArmatureCallback callback = l.callback; // the listener may be dropped while it runs
        callback(ArmatureEvent{type, name, *this});
        // The armature was destroyed by the callback, so no member may be touched, not even
        // dispatching_.
        if (!*alive) return false;
        if (disposed_) break;
    }
    --dispatching_;
    // Dispatches can nest when a callback triggers another event; only the outermost one may erase
    // listeners.
    if (dispatching_ == 0) compactListeners();
    return !disposed_;
}

void Armature::advanceTime(double seconds) {
    if (disposed_ || !current_ || !playing_) return;
    double d = seconds * double(timeScale_);
    if (d == 0 || !std::isfinite(d)) return;
    auto alive = alive_;
    unsigned gen = generation_;
    // True while the armature exists and still plays the run this call began with. *alive comes
    // first because the other operands read members.
    auto stillOurs = [&] { return *alive && !disposed_ && playing_ && generation_ == gen; };

    // Bounded in case a listener keeps restarting loops in a pathological way.
    for (int guard = 0; d != 0 && guard < 100000; ++guard) {
        const AnimationData& a = *current_;
        const double dur = a.duration;
        // Playing backwards from a fresh start begins at the end of the animation.
        if (fresh_ && d < 0 && time_ == 0) time_ = float(dur);
        const bool forward = d > 0;
        if (forward) {
            const double target = time_ + d;
            // Stops at the end and carries the rest over. With a duration of 0.5, the playhead at
            // 0.4 and d = 0.3, target is 0.7, end is 0.5 and 0.2 is left for the next round.
            const double end = std::min(target, dur);
            for (const FrameEventData& e : a.events) {
                // On a fresh start an event exactly at the playhead counts, so one at time 0 can
                // fire. Later the test is strict, so an event that ended one step does not fire
                // again in the next.
                bool after = fresh_ ? e.time >= time_ : e.time > time_;
                if (!after || e.time > end) continue;
                time_ = e.time;
                fresh_ = false;
                // Poses are brought to the event's own time first, so a listener that reads a bone
                // sees it as it stands at that moment.
                updatePoses();
                if (!dispatch(ArmatureEventType::Frame, e.label) || !stillOurs()) return;
            }
            time_ = float(end);
            fresh_ = false;
            d = target - end;
            if (end < dur) break;
        } else {
            const double target = time_ + d;
            const double end = std::max(target, 0.0);
            for (auto it = a.events.rbegin(); it != a.events.rend(); ++it) {
                const FrameEventData& e = *it;
                bool before = fresh_ ? e.time <= time_ : e.time < time_;
                if (!before || e.time < end) continue;
                time_ = e.time;
                fresh_ = false;
                updatePoses();
                if (!dispatch(ArmatureEventType::Frame, e.label) || !stillOurs()) return;
            }
            time_ = float(end);
            fresh_ = false;
            d = target - end;
            if (end > 0) break;
        }
        // The playhead reached an end of the animation.
        if (a.loop) {
            time_ = forward ? 0.0f : float(dur);
            // Makes events lying exactly on the restart point eligible again in the new round.
            fresh_ = true;
            updatePoses();
            if (!dispatch(ArmatureEventType::LoopComplete, a.name) || !stillOurs()) return;
            continue;
        }
        playing_ = false;
        complete_ = true;
        updatePoses();
        gen = generation_;
        // stillOurs() cannot be used here, as playing_ is already false. A listener that started
        // something else has changed generation_, and its choice wins over a.next.
        if (!dispatch(ArmatureEventType::Complete, a.name) || !*alive || disposed_ || generation_ != gen) return;
        if (a.next.empty()) return;
        const AnimationData* next = data_->findAnimation(a.next);
        if (!next) return;
        // The time left in d flows into the following animation within the same call.
        start(*next);
        gen = generation_;
    }
    updatePoses();
}

void Armature::addEventListener(ArmatureEventType type, Tweenable& owner, ArmatureCallback callback) {
    if (disposed_ || !callback) return;
    auto l = std::make_unique<Listener>();
    l->type = type;
    l->callback = std::move(callback);
    l->link(&owner);
    listeners_.push_back(std::move(l));
}

// Entries are flagged rather than erased, so a callback may remove listeners, its own included,
// while dispatch() is walking the list.
void Armature::removeEventListeners(Tweenable& owner) {
    for (auto& l : listeners_)
        if (l->target() == &owner) {
            l->dead = true;
            l->unlink();
        }
    if (dispatching_ == 0) compactListeners();
}

void Armature::removeEventListeners(ArmatureEventType type) {
    for (auto& l : listeners_)
        if (l->type == type) {
            l->dead = true;
            l->unlink();
        }
    if (dispatching_ == 0) compactListeners();
}

size_t Armature::numEventListeners() const {
    return size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->dead; }));
}

void Armature::compactListeners() {
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->dead; });
    if (dispatching_ == 0) retired_.clear();
}

// Safe to repeat. Inside a callback the listeners stay in memory, flagged dead, until the
// outermost dispatch() ends.
void Armature::dispose() {
    if (disposed_) return;
    disposed_ = true;
    playing_ = false;
    for (auto& l : listeners_) {
        l->dead = true;
        l->unlink();
    }
    if (dispatching_ == 0) compactListeners();
    body_ = nullptr;
    Sprite::dispose();
}

const BonePose* Armature::pose(std::string_view bone) const {
    int i = data_->findBone(bone);
    return i < 0 ? nullptr : &poses_[size_t(i)];
}

bool Armature::setBoneDisplay(std::string_view bone, const PartDisplay& display) {
    int i = data_->findBone(bone);
    if (i < 0) {
        lastError_ = "armature \"" + data_->name + "\" has no bone \"" + std::string(bone) + "\"";
        return false;
    }
    displays_[size_t(i)] = display;
    PartSheet sheet = drawPartSheet({&display}, textureScale_);
    // If no part could be drawn the old picture stays, though displays_ already holds the new
    // display; true only means the bone exists.
    if (!sheet.parts.empty()) pictures_[size_t(i)] = BonePicture{sheet.parts[0], display.width, display.height};
    boneDisplayChanged(i);
    return true;
}

// Works in one pass, so a parent must stand before its children in data_->bones; otherwise a child
// would be built on the parent's previous pose.
void Armature::updatePoses() {
    const std::vector<BoneData>& bones = data_->bones;
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& bone = bones[i];
        BoneKey k;
        if (current_)
            for (const BoneTrack& t : current_->tracks)
                if (t.bone == int(i)) {
                    k = sample(t, time_);
                    break;
                }
        float rot = bone.rotation + k.rotation;
        float cs = std::cos(rot), sn = std::sin(rot);
        BonePose p;
        p.a = cs * k.scaleX;
        p.b = sn * k.scaleX;
        p.c = -sn * k.scaleY;
        p.d = cs * k.scaleY;
        p.tx = bone.x + k.x;
        p.ty = bone.y + k.y;
        p.rotation = rot;
        p.scaleX = k.scaleX;
        p.scaleY = k.scaleY;
        p.alpha = k.alpha;
        if (bone.parent >= 0) {
            const BonePose& q = poses_[size_t(bone.parent)];
            BonePose w = p;
            // Parent matrix times local matrix. With the parent at 10, 0 turned by 90 degrees (a
            // 0, b 1, c -1, d 0), a child at 5, 0 lands at 10, 5.
            w.a = q.a * p.a + q.c * p.b;
            w.b = q.b * p.a + q.d * p.b;
            w.c = q.a * p.c + q.c * p.d;
            w.d = q.b * p.c + q.d * p.d;
            w.tx = q.a * p.tx + q.c * p.ty + q.tx;
            w.ty = q.b * p.tx + q.d * p.ty + q.ty;
            // Rotation and scale are carried along as a plain sum and products; drawing and bounds
            // use the matrix alone.
            w.rotation = q.rotation + p.rotation;
            w.scaleX = q.scaleX * p.scaleX;
            w.scaleY = q.scaleY * p.scaleY;
            w.alpha = q.alpha * p.alpha;
            p = w;
        }
        p.x = p.tx;
        p.y = p.ty;
        poses_[i] = p;
    }
    posesChanged();
}

} // namespace pf
