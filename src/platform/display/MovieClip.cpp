/*
 * Steps through a list of textures by elapsed time and shows the current one through the base
 * image. frame_ and currentTime_ must agree: setCurrentFrame() derives the time from the frame,
 * while advanceTime() moves the frame on to match the time. fps_ stays above zero because both
 * divide by it.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace pf {

MovieClip::MovieClip(std::vector<TexturePtr> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {
}

void MovieClip::addFrame(TexturePtr frame) {
    frames_.push_back(std::move(frame));
    if (frames_.size() == 1) setTexture(frames_.front());
}

void MovieClip::setFps(float fps) {
    if (fps <= 0) return;
    // Keep the position within the current frame.
    float inFrame = currentTime_ * fps_ - float(frame_);
    fps_ = fps;
    // At 10 fps, time 0.25 is halfway through frame 2; at 20 fps that place is 2.5 / 20 = 0.125.
    currentTime_ = (float(frame_) + inFrame) / fps_;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    currentTime_ = float(frame_) / fps_;
    setTexture(frames_[size_t(frame_)]);
}

void MovieClip::advanceTime(float seconds) {
    if (!playing_ || seconds <= 0 || frames_.empty()) return;
    const float frameTime = 1.0f / fps_;
    const float total = totalTime();
    currentTime_ += seconds;
    bool completed = false;
    while (currentTime_ >= float(frame_ + 1) * frameTime) {
        if (frame_ == numFrames() - 1) {
            completed = true;
            if (loop_) {
                currentTime_ -= total;
                frame_ = 0;
                // The frame limit and total are rounded separately, so the subtraction can land
                // just below zero.
                if (currentTime_ < 0) currentTime_ = 0;
            } else {
                currentTime_ = total;
                playing_ = false;
                break;
            }
        } else {
            ++frame_;
        }
    }
    setTexture(frames_[size_t(frame_)]);
    // Last: the callback may dispose of the clip.
    if (completed && onComplete_) {
        // A copy, because destroying the clip also destroys onComplete_ while the call is still
        // running.
        auto fn = onComplete_;
        fn();
    }
}

} // namespace pf
