#pragma once
// An editor-style clip: a container with numbered frames (1-based) and frame labels, a play head that
// moves one frame per stage frame while playing (wrapping at the end), scripts that run on entering a
// frame, children shown only on some frames, and named children. Menus and panels derive from it and
// build their frames in code (onFrameEntered and frame children). Pointer events come through
// addEventListener like every display object; touchGroup makes the clip itself their target.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace pf {

class Clip : public Sprite {
public:
    explicit Clip(int totalFrames = 1);
    ~Clip() override;

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int n);
    int currentFrame() const { return frame_; }
    // The label of the current frame or the nearest labelled frame before it; empty when none.
    std::string currentLabel() const;
    void addFrameLabel(std::string label, int frame);
    // Frame of a label, 0 when there is none.
    int frameOfLabel(std::string_view label) const;

    // Runs each time the play head enters `frame` (replaces an earlier script; null removes it).
    void addFrameScript(int frame, std::function<void()> script);
    // A child shown on frames first..last only (last -1: to the end).
    template <class T> T& addFrameChild(std::unique_ptr<T> child, int first, int last = -1) {
        T& ref = addChild(std::move(child));
        setFrameRange(ref, first, last);
        return ref;
    }
    void setFrameRange(DisplayObject& child, int first, int last = -1);

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Frame numbers are clamped to 1..totalFrames; an unknown label changes nothing and returns false.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();
    // Enters the current frame again (its content hook and script run). A clip built in code calls it
    // once it is set up, as a clip placed by the authoring tool starts on its first frame.
    void refreshFrame() { enter(frame_); }

    // Named child, direct or deeper (the shallowest match first).
    DisplayObject* findByName(std::string_view name) const;
    template <class T> T* child(std::string_view name) const { return dynamic_cast<T*>(findByName(name)); }

    // Pointer events from any child have this clip as their target.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool on) { touchGroup_ = on; }
    DisplayObject* hitTest(Point local) override;

    // One stage frame: a playing clip moves to the next frame.
    void tick();
    // Ticks every playing clip once (the application's frame handler calls it).
    static void tickAll();

protected:
    // Subclasses put a frame's content together here; runs before the frame's script.
    virtual void onFrameEntered(int /*frame*/) {}
    void childRemoved(DisplayObject& child) override;

private:
    void enter(int frame);
    void setPlaying(bool on);

    int totalFrames_;
    int frame_ = 1;
    bool playing_ = false;
    bool touchGroup_ = false;
    long playIndex_ = -1;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::function<void()>> scripts_;
    struct Range {
        DisplayObject* child;
        int first, last;
    };
    std::vector<Range> ranges_;
};

} // namespace pf
