#pragma once
// An image that shows texture frames one after another at a frame rate. Whoever owns it advances it
// (advanceTime), usually a tween clock.
#include <functional>
#include <vector>

#include "platform/display/Image.h"

namespace pf {

class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<TexturePtr> frames, float fps = 12);

    int numFrames() const { return int(frames_.size()); }
    void addFrame(TexturePtr frame);
    float fps() const { return fps_; }
    void setFps(float fps);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    // A clip that does not loop has completed once it has shown its last frame for its full time.
    bool isComplete() const { return !loop_ && !playing_ && currentTime_ >= totalTime(); }

    int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);
    float totalTime() const { return float(frames_.size()) / fps_; }

    // Runs after the last frame has been shown: at every wrap when looping, else once when it stops.
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void advanceTime(float seconds);

private:
    std::vector<TexturePtr> frames_;
    float fps_;
    float currentTime_ = 0;
    int frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
    std::function<void()> onComplete_;
};

} // namespace pf
