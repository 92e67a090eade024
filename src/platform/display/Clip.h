#pragma once
// An editor-style clip: a container with numbered frames (1-based) and frame labels, a play head that
// moves one frame per stage frame while playing (wrapping at the end), scripts that run on entering a
// frame, children shown only on some frames, and named children. Menus, panels and the small editor
// clips derive from it and build their frames in code.
//
// What a clip adds to a plain container, in the order a frame is entered:
//  1. frame children (addFrameChild) are shown or hidden by their frame range;
//  2. frame layouts (setFrameLayout): the elements the editor placed on a range of frames. Leaving a
//     layout's range drops its elements (owned ones are deleted); arriving in it from outside builds fresh
//     ones, each under its instance name (place), so element("b1") gives the element or none. A goto to
//     the frame shown enters nothing: a screen is rebuilt by passing through another frame first;
//  3. onFrameEntered (subclasses), then the frame's script. A script that moves the play head elsewhere
//     leaves the rest to the frame it moved to.
//
// Every native frame, tickAll moves each playing clip (nested ones too, each on its own) one frame on
// and then runs the enter-frame handlers; it does not depend on the GPU scene running.
//
// Pointer and touch events come from the Stage in stage coordinates (overlay first) and reach a clip
// through `on` (below); the display tree's own listeners (DisplayObject::addEventListener) keep working
// beside them. Game data rides on a clip through `attached<T>()`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

namespace pf {

class Clip;

// Events a clip hears. Bubbling ones reach the clip when they happen on it or on any of its
// descendants, deepest clip first; the others are the clip's own.
enum class ClipEvent : uint8_t {
    PointerOver,            // bubbling: the pointer came onto the clip or one of its parts
    PointerOut,             // bubbling: the pointer left the clip or one of its parts
    PointerEnter,           // own: the pointer came over the clip (from outside it and all its parts)
    PointerLeave,           // own: the pointer is no longer over the clip nor any of its parts
    PointerPress,           // bubbling: the primary button went down over it
    PointerReleaseOver,     // bubbling: the primary button came up over it
    PointerReleaseAnywhere, // own: the primary button came up anywhere on the stage the clip is on
    PointerClick,           // bubbling: press and release both over it
    PointerMove,            // bubbling: the pointer moved over it
    TouchBegin,             // bubbling: a finger touched it
    TouchMove,              // bubbling: a finger moved over it
    TouchEnd,               // bubbling: a finger was lifted over it
    TouchOut,               // bubbling: a finger slid off it (or off one of its parts)
    TouchTap,               // bubbling: a finger touched and was lifted over it
};

struct ClipEventInfo {
    ClipEvent type = ClipEvent::PointerMove;
    float stageX = 0, stageY = 0;
    int touchId = -1;                  // the touch point; -1 for pointer events
    DisplayObject* target = nullptr;   // deepest object under the pointer or finger (may be null)
    Clip* clip = nullptr;              // the clip whose handler runs
    bool stopped = false;              // set by a handler to stop bubbling
    bool isTouch() const { return touchId >= 0; }
    void stopPropagation() { stopped = true; }
};

using ClipHandler = std::function<void(ClipEventInfo&)>;

class Clip : public Sprite {
public:
    explicit Clip(int totalFrames = 1);
    ~Clip() override;

    // ---- frames ----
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
    bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }
    // A child shown on frames first..last only (last -1: to the end).
    template <class T> T& addFrameChild(std::unique_ptr<T> child, int first, int last = -1) {
        T& ref = addChild(std::move(child));
        setFrameRange(ref, first, last);
        return ref;
    }
    void setFrameRange(DisplayObject& child, int first, int last = -1);

    // ---- frame layouts and element slots ----
    // What the editor placed on frames first..last (last -1: to the end): `build` places the elements
    // with `place`. Several layouts may cover one frame; they build in the order they were set. Setting
    // a layout for a range that covers the frame shown builds nothing until the frame is entered again.
    using Layout = std::function<void(Clip&)>;
    void setFrameLayout(int first, int last, Layout build);
    void setFrameLayout(int frame, Layout build) { setFrameLayout(frame, frame, std::move(build)); }

    // Adds an element on top under an instance name and puts it in the slot of that name (a slot holds one
    // element; an earlier one stays where it is but leaves the slot). Inside a layout's build the element
    // belongs to the layout; elsewhere (frame scripts) it stays until it is removed.
    template <class T> T& place(std::string name, std::unique_ptr<T> element, float x = 0, float y = 0) {
        T& ref = addChild(std::move(element));
        placed(std::move(name), ref, x, y);
        return ref;
    }
    // The element in a slot, or null (nothing there, or it was removed or destroyed).
    DisplayObject* element(std::string_view name) const;
    template <class T> T* elementAs(std::string_view name) const { return dynamic_cast<T*>(element(name)); }
    // Puts an existing object in a slot without moving it (null empties the slot).
    void setElement(std::string_view name, DisplayObject* object);
    // Names of the slots that hold an element now, in name order.
    std::vector<std::string> elementNames() const;

    // ---- play head ----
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
    // Enters the current frame again (layouts not yet built there build; the content hook and the script
    // run). A clip built in code calls it once it is set up, as a clip placed by the authoring tool starts
    // on its first frame.
    void refreshFrame() { enter(frame_); }
    // Enters the current frame unless the clip has entered a frame before (place() calls it for the clips
    // it places, so a placed clip starts like an editor-placed one without running its first frame twice).
    void enterFirstFrame() {
        if (!entered_) enter(frame_);
    }
    bool hasEnteredFrame() const { return entered_; }

    // One stage frame: a playing clip moves to the next frame.
    void tick();
    // Once per native frame: every playing clip moves on once, then every enter-frame handler runs once
    // (in the order added). Clips started and handlers added meanwhile wait for the next call.
    static void tickAll();

    // Runs once per native frame (tickAll) until removed; returns its id.
    int addEnterFrame(std::function<void()> handler);
    void removeEnterFrame(int id);
    bool hasEnterFrame() const;

    // ---- named children ----
    // Named child, direct or deeper (the shallowest match first).
    DisplayObject* findByName(std::string_view name) const;
    template <class T> T* child(std::string_view name) const { return dynamic_cast<T*>(findByName(name)); }

    // ---- pointer and touch ----
    // Pointer events from any child have this clip as their target.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool on) { touchGroup_ = on; }
    DisplayObject* hitTest(Point local) override;
    // The editor's pointer switches: the clip itself takes the pointer (touchable), and its children do
    // (false: the clip answers for them, as touchGroup). disablePointer turns both off.
    void setPointerEnabled(bool on) { setTouchable(on); }
    bool pointerEnabled() const { return touchable(); }
    void setPointerChildren(bool on) { touchGroup_ = !on; }
    bool pointerChildren() const { return !touchGroup_; }

    // A handler of one event kind; returns its id. Handlers run in the order added.
    int on(ClipEvent type, ClipHandler handler);
    void off(int id);
    void off(ClipEvent type);
    bool listensTo(ClipEvent type) const;
    // Shows the system's hand pointer while the pointer is over the clip.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }
    // Where the pointer (or the finger that moved last) is, in this clip's coordinates.
    Point pointerPosition() const;
    float pointerX() const { return pointerPosition().x; }
    float pointerY() const { return pointerPosition().y; }

    // Stage side: sends an event to the clips from `target` up (bubbling kinds) until one stops it.
    static void dispatchFrom(DisplayObject* target, ClipEventInfo info);
    // Stage side: sends an event to one clip only.
    void dispatchOwn(ClipEventInfo info);
    // Stage side: a release anywhere, to every clip listening for one whose top-most ancestor is `root`.
    static void dispatchReleaseAnywhere(const DisplayObject& root, ClipEventInfo info);

    // ---- look ----
    // Shown through a colour matrix on the clip's filter slot (the identity removes it).
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& t);
    // Drawn through a bitmap cache. The pictures of code-built clips are drawn once into textures and
    // kept (see the menus' placeholder art), so this only records the wish; real editor art would use it.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on) { cacheAsBitmap_ = on; }

    // ---- attached data ----
    // Data the clip's owners keep on it (a menu's widget fields, a screen's record): one object per type,
    // made on first use, destroyed with the clip.
    template <class T> T& attached() {
        if (T* t = findAttached<T>()) return *t;
        auto holder = std::make_unique<Holder<T>>();
        T& ref = holder->value;
        attached_.emplace_back(std::type_index(typeid(T)), std::move(holder));
        return ref;
    }
    template <class T> T* findAttached() const {
        for (const auto& [type, holder] : attached_)
            if (type == std::type_index(typeid(T))) return &static_cast<Holder<T>*>(holder.get())->value;
        return nullptr;
    }

protected:
    // Subclasses put a frame's content together here; runs after the layouts and before the script.
    virtual void onFrameEntered(int /*frame*/) {}
    void childRemoved(DisplayObject& child) override;

private:
    void enter(int frame);
    void setPlaying(bool on);
    void placed(std::string name, DisplayObject& element, float x, float y);
    void dropLayout(size_t index);
    void buildLayout(size_t index);
    void handle(ClipEventInfo& info);

    int totalFrames_;
    int frame_ = 1;
    bool playing_ = false;
    bool touchGroup_ = false;
    bool entered_ = false;
    bool handCursor_ = false;
    bool cacheAsBitmap_ = false;
    long playIndex_ = -1;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::function<void()>> scripts_;
    struct Range {
        DisplayObject* child;
        int first, last;
    };
    std::vector<Range> ranges_;

    struct FrameLayout {
        int first, last;
        Layout build;
        bool built = false;
        std::vector<WeakRef<DisplayObject>> elements;
    };
    std::vector<FrameLayout> layouts_;
    long building_ = -1; // layout whose build runs now
    std::map<std::string, WeakRef<DisplayObject>, std::less<>> slots_;

    struct Handler {
        int id;
        ClipEvent type;
        ClipHandler fn;
    };
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
    std::vector<int> enterFrameIds_;
    bool releaseAnywhereListed_ = false;
    ColorTransform colorTransform_;

    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase {
        T value{};
    };
    std::vector<std::pair<std::type_index, std::unique_ptr<HolderBase>>> attached_;
};

} // namespace pf
