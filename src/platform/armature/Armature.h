#pragma once
// A skeletal figure built from armature data: plays named animations, advances by a given time at a
// time scale (negative runs backwards), raises frame events and completions in time order, and poses
// its bones from the animation's keyframes.
//
// Event order within one advance: frame events in the order the playhead crosses them (descending
// times when running backwards), then LoopComplete at each wrap, or Complete at the end of a
// non-looping animation. An animation with a `next` continues into it by itself after Complete, with
// the rest of the advance. A listener may play another animation, stop, dispose or even destroy the
// armature; the advance then ends at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armature/AnimationClock.h"
#include "platform/armature/ArmatureEvent.h"
#include "platform/armature/SkeletonData.h"
#include "platform/display/Sprite.h"

namespace pf {

// A bone's pose in armature space.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    // Affine matrix (a b c d tx ty) of the bone in armature space.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// A bone's picture: a texture region shown centred on the bone at width x height armature units.
struct BonePicture {
    TexturePtr texture;
    float width = 0, height = 0;
};

class Armature : public Sprite, public Animatable {
public:
    // `data` must outlive the armature (factories keep their data sets for the whole run).
    Armature(const ArmatureData& data, std::shared_ptr<const SkeletonData> owner);
    ~Armature() override;
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    const std::string& armatureName() const { return data_->name; }
    const ArmatureData& data() const { return *data_; }
    // True for the stand-in built for an armature name a factory does not hold.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // Starts the named animation from its beginning (its end when the time scale is negative).
    // An unknown name returns false, records lastError() and plays a short stand-in animation under
    // that name that completes normally, so nothing waiting for the completion stalls.
    bool play(std::string_view animation);
    // Halts at the current pose; resume() continues from there.
    void stop();
    void resume();
    bool isPlaying() const { return playing_; }
    // True once a non-looping animation has reached its end (until the next play).
    bool isComplete() const { return complete_; }
    // The animation last started ("" before any).
    std::string_view currentAnimation() const;
    bool hasAnimation(std::string_view animation) const { return data_->findAnimation(animation) != nullptr; }
    float currentTime() const { return time_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Kept for callers that switch the runtime's tweening between animations; our animations switch
    // at once either way.
    bool tweenEnabled = false;

    void advanceTime(double seconds) override;

    void addEventListener(ArmatureEventType type, Tweenable& owner, ArmatureCallback callback);
    void removeEventListeners(Tweenable& owner);
    void removeEventListeners(ArmatureEventType type);
    size_t numEventListeners() const;

    // Stops for good and drops every listener; a disposed armature no longer advances or plays.
    // Also disposes the display (tweens cut, children gone).
    void dispose() override;
    bool disposed() const { return disposed_; }

    const std::string& lastError() const { return lastError_; }

    // Bone poses of the current frame, in bone order (draw order).
    const std::vector<BonePose>& poses() const { return poses_; }
    const BonePose* pose(std::string_view bone) const;
    // What a bone shows; a costume swap replaces it.
    const PartDisplay& boneDisplay(int bone) const { return displays_[size_t(bone)]; }
    // Draws a new picture for it at the armature's texture scale.
    bool setBoneDisplay(std::string_view bone, const PartDisplay& display);
    // Shows a ready picture (a factory's costume part) on the bone.
    bool setBonePicture(std::string_view bone, BonePicture picture);
    const BonePicture& bonePicture(int bone) const { return pictures_[size_t(bone)]; }

    // Set by the factory: the pictures of the bones, in bone order, and their texture scale.
    void setPictures(std::vector<BonePicture> pictures, float textureScale);
    float textureScale() const { return textureScale_; }

    Rect boundsIn(const Matrix& m) const override;

    // Scales the drawn figure only, not the armature's own scale (which play code sets and tweens):
    // stand-in art is fitted to what it stands for this way.
    void setArtScale(float scale);
    float artScale() const;

protected:
    // Called after the poses changed (subclasses move their drawings).
    virtual void posesChanged() {}
    virtual void boneDisplayChanged(int /*bone*/) {}

private:
    struct Listener;
    void start(const AnimationData& anim);
    bool dispatch(ArmatureEventType type, std::string_view name); // false: stop advancing
    void updatePoses();
    void compactListeners();
    Rect boneBounds(const Matrix& m) const; // of the pictures under `m` (the figure's own space)

    const ArmatureData* data_;
    std::shared_ptr<const SkeletonData> owner_;
    const AnimationData* current_ = nullptr;
    std::unique_ptr<AnimationData> standIn_;
    std::vector<std::unique_ptr<AnimationData>> retired_; // stand-ins replaced during an event
    float time_ = 0;
    float timeScale_ = 1;
    bool playing_ = false;
    bool complete_ = false;
    bool fresh_ = false; // just started: the start point's events are still due
    bool disposed_ = false;
    bool placeholder_ = false;
    unsigned generation_ = 0;
    int dispatching_ = 0;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<BonePose> poses_;
    std::vector<PartDisplay> displays_;
    std::vector<BonePicture> pictures_;
    float textureScale_ = 1;
    class Body;
    Body* body_ = nullptr; // owned child
    std::string lastError_;
    std::shared_ptr<bool> alive_;
};

} // namespace pf
