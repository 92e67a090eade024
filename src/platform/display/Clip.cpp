/*
 * Runs frame-based clips and hands events to their handlers. Gotos, steps and ticks reach a new
 * frame through enter(), which applies ranges, then layouts, then the hook and the script, and
 * gives up once one of them has moved the play head. Lists shared by the clips hold the playing
 * ones, the enter-frame handlers and the release listeners. Handlers and scripts may change these
 * lists or destroy clips while they are walked, so entries of the first two are blanked and later
 * swept by tickAll, and events travel over weak references.
 */
#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/display/Filter.h"
#include "platform/display/Stage.h"

namespace pf {

namespace {
// The registries are never destroyed: clips held in class-level fields (the formation clip) are destroyed
// at exit after every function-local static, and still unregister themselves.
std::vector<Clip*>& playingClips() {
    static auto* clips = new std::vector<Clip*>;
    return *clips;
}

struct EnterFrame {
    Clip* owner;
    int id;
    std::function<void()> fn; // empty once removed
};
std::vector<EnterFrame>& enterFrames() {
    static auto* list = new std::vector<EnterFrame>;
    return *list;
}
int nextEnterFrameId = 1;

// Clips listening for a release anywhere.
std::vector<Clip*>& releaseListeners() {
    static auto* list = new std::vector<Clip*>;
    return *list;
}

bool bubbles(ClipEvent t) {
    return t != ClipEvent::PointerEnter && t != ClipEvent::PointerLeave && t != ClipEvent::PointerReleaseAnywhere;
}
} // namespace

Clip::Clip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {
    watchChildRemovals();
}

// ranges_ holds bare pointers, and enter() calls setVisible through them, so a child's range has
// to go when the child does.
void Clip::childRemoved(DisplayObject& child) {
    std::erase_if(ranges_, [&](const Range& r) { return r.child == &child; });
}

// Entries are blanked, not erased, because the clip may die inside tickAll, whose loops count on
// steady positions.
Clip::~Clip() {
    setPlaying(false);
    for (EnterFrame& e : enterFrames())
        if (e.owner == this) {
            e.fn = nullptr;
            e.owner = nullptr;
        }
    if (releaseAnywhereListed_) std::erase(releaseListeners(), this);
    // The layouts' and slots' links go with their members; children go with the container.
}

// playIndex_ is the clip's slot in the playing list, -1 when it has none, so stopping needs no
// search. A clip stopped and started again gets a new slot at the end; if that happens during
// tickAll before its turn, it waits for the next frame.
void Clip::setPlaying(bool on) {
    playing_ = on;
    auto& list = playingClips();
    if (on && playIndex_ < 0) {
        playIndex_ = long(list.size());
        list.push_back(this);
    } else if (!on && playIndex_ >= 0) {
        list[size_t(playIndex_)] = nullptr; // closed up by tickAll
        playIndex_ = -1;
    }
}

void Clip::tickAll() {
    auto& list = playingClips();
    // Clips may start, stop or be destroyed while others tick; new ones wait for the next frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i)
        if (Clip* c = list[i]) c->tick();
    size_t w = 0;
    // Closes the gaps and tells the moved clips their new slot: [A, null, C] becomes [A, C] and
    // C's playIndex_ goes from 2 to 1.
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->playIndex_ = long(w);
        ++w;
    }
    list.resize(w);

    // Enter-frame handlers: by index, since a handler may add or remove others (added ones wait).
    auto& handlers = enterFrames();
    const size_t m = handlers.size();
    for (size_t i = 0; i < m && i < handlers.size(); ++i) {
        if (!handlers[i].fn) continue;
        auto fn = handlers[i].fn; // the handler may remove itself or destroy its clip
        fn();
    }
    // Only now, since erasing inside the loop would shift handlers not yet run.
    std::erase_if(handlers, [](const EnterFrame& e) { return !e.fn; });
}

int Clip::addEnterFrame(std::function<void()> handler) {
    if (!handler) return 0;
    const int id = nextEnterFrameId++;
    enterFrames().push_back(EnterFrame{this, id, std::move(handler)});
    enterFrameIds_.push_back(id);
    return id;
}

// The id of another clip's handler changes nothing. A removed entry stays in the list, blanked,
// until tickAll sweeps it.
void Clip::removeEnterFrame(int id) {
    for (EnterFrame& e : enterFrames())
        if (e.id == id && e.owner == this) {
            e.fn = nullptr;
            e.owner = nullptr;
        }
    std::erase(enterFrameIds_, id);
}

bool Clip::hasEnterFrame() const {
    for (const EnterFrame& e : enterFrames())
        if (e.owner == this && e.fn) return true;
    return false;
}

void Clip::setTotalFrames(int n) {
    totalFrames_ = std::max(1, n);
    if (frame_ > totalFrames_) frame_ = totalFrames_;
}

// Clamped against the frame count of this moment: label 12 on a clip of 10 frames lands on 10, so
// set the count first.
void Clip::addFrameLabel(std::string label, int frame) {
    labels_[std::move(label)] = std::clamp(frame, 1, totalFrames_);
}

int Clip::frameOfLabel(std::string_view label) const {
    auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second;
}

// With labels at 1 and 5, frame 7 gives the one at 5. Of two labels on the same frame the first in
// name order wins, as the test is strict.
std::string Clip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [name, f] : labels_)
        if (f <= frame_ && f > bestFrame) {
            best = name;
            bestFrame = f;
        }
    return best;
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void Clip::setFrameRange(DisplayObject& child, int first, int last) {
    if (child.parent() != this) return;
    std::erase_if(ranges_, [&](const Range& r) { return r.child == &child; });
    ranges_.push_back(Range{&child, first, last});
    child.setVisible(frame_ >= first && (last < 0 || frame_ <= last));
}

// ---- layouts and slots ----

void Clip::setFrameLayout(int first, int last, Layout build) {
    layouts_.push_back(FrameLayout{first, last, std::move(build), false, {}});
}

void Clip::placed(std::string name, DisplayObject& element, float x, float y) {
    element.setName(name);
    element.setPosition(x, y);
    // Only elements placed while a layout builds are recorded for dropLayout to remove.
    if (building_ >= 0) layouts_[size_t(building_)].elements.emplace_back(&element);
    slots_[std::move(name)] = &element;
    // A placed clip starts on its first frame, as one the editor placed.
    if (auto* c = dynamic_cast<Clip*>(&element)) c->enterFirstFrame();
}

DisplayObject* Clip::element(std::string_view name) const {
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : it->second.get();
}

void Clip::setElement(std::string_view name, DisplayObject* object) {
    auto it = slots_.find(name);
    if (!object) {
        if (it != slots_.end()) slots_.erase(it);
        return;
    }
    if (it != slots_.end())
        it->second = object;
    else
        slots_.emplace(std::string(name), WeakRef<DisplayObject>(object));
}

std::vector<std::string> Clip::elementNames() const {
    std::vector<std::string> names;
    for (const auto& [name, ref] : slots_)
        if (ref) names.push_back(name);
    return names;
}

void Clip::dropLayout(size_t index) {
    // Moved out first: removing an element may run code that touches the layouts.
    std::vector<WeakRef<DisplayObject>> elements;
    elements.swap(layouts_[index].elements);
    layouts_[index].built = false;
    for (auto& ref : elements) {
        DisplayObject* e = ref.get();
        if (!e) continue;
        // Compares the object, not the name: a slot that was given another element since keeps it.
        for (auto it = slots_.begin(); it != slots_.end();)
            it = it->second.get() == e ? slots_.erase(it) : std::next(it);
        // An element moved to another parent meanwhile is left there.
        if (e->parent() == this) removeChild(*e);
    }
}

void Clip::buildLayout(size_t index) {
    // Set before the build runs, so entering a frame again from inside it does not build the
    // layout twice.
    layouts_[index].built = true;
    // Builds can nest when a placed element moves this clip's play head; the outer index is
    // restored afterwards.
    const long outer = building_;
    building_ = long(index);
    auto build = layouts_[index].build; // the build may replace the layouts
    if (build) build(*this);
    building_ = outer;
}

// ---- entering frames ----

void Clip::enter(int frame) {
    frame_ = std::clamp(frame, 1, totalFrames_);
    entered_ = true;
    // Remembered to notice a goto from code run below: if entering 3 runs a script that goes to 5,
    // the inner call enters 5 completely, then this one finds frame_ at 5 and returns.
    const int entered = frame_;
    for (const Range& r : ranges_)
        r.child->setVisible(frame_ >= r.first && (r.last < 0 || frame_ <= r.last));
    auto covers = [&](const FrameLayout& l) { return entered >= l.first && (l.last < 0 || entered <= l.last); };
    for (size_t i = 0; i < layouts_.size(); ++i)
        if (layouts_[i].built && !covers(layouts_[i])) dropLayout(i);
    for (size_t i = 0; i < layouts_.size() && frame_ == entered; ++i)
        if (!layouts_[i].built && covers(layouts_[i])) buildLayout(i);
    if (frame_ != entered) return; // a placed clip's script moved this clip on
    onFrameEntered(entered);
    // The hook may have moved the play head; the script belongs to the frame still shown.
    if (frame_ != entered) return;
    if (auto it = scripts_.find(entered); it != scripts_.end()) {
        auto script = it->second; // the script may replace itself
        script();
    }
}

void Clip::play() {
    setPlaying(true);
}
void Clip::stop() {
    setPlaying(false);
}

// Playing is switched before entering, so a script on the target frame can still call play() and
// have the last word.
void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame != frame_) enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    setPlaying(true);
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame != frame_) enter(frame);
}

bool Clip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) return false;
    gotoAndStop(f);
    return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) return false;
    gotoAndPlay(f);
    return true;
}

void Clip::nextFrame() {
    setPlaying(false);
    if (frame_ < totalFrames_) enter(frame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (frame_ > 1) enter(frame_ - 1);
}

void Clip::tick() {
    if (!playing_) return;
    // A one-frame clip would only enter frame 1 again and rerun its script on each tick.
    if (totalFrames_ == 1) return;
    enter(frame_ == totalFrames_ ? 1 : frame_ + 1);
}

DisplayObject* Clip::findByName(std::string_view name) const {
    // A queue that grows while it is walked: each level is searched before the one below it.
    std::vector<const Sprite*> todo{this};
    for (size_t i = 0; i < todo.size(); ++i) {
        DisplayObject* found = todo[i]->getChildByName(name);
        if (found) return found;
        todo[i]->forEachChild([&](DisplayObject& c) {
            if (c.kind() == Kind::Container) todo.push_back(static_cast<const Sprite*>(&c));
        });
    }
    return nullptr;
}

DisplayObject* Clip::hitTest(Point local) {
    DisplayObject* hit = Sprite::hitTest(local);
    // A hit on a child is reported as the clip itself; a miss stays a miss.
    return hit && touchGroup_ ? this : hit;
}

// ---- pointer and touch ----

int Clip::on(ClipEvent type, ClipHandler handler) {
    if (!handler) return 0;
    const int id = nextHandlerId_++;
    handlers_.push_back(Handler{id, type, std::move(handler)});
    // Listed once, and left listed by off(); dispatchReleaseAnywhere asks listensTo before it
    // sends.
    if (type == ClipEvent::PointerReleaseAnywhere && !releaseAnywhereListed_) {
        releaseListeners().push_back(this);
        releaseAnywhereListed_ = true;
    }
    return id;
}

void Clip::off(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void Clip::off(ClipEvent type) {
    std::erase_if(handlers_, [type](const Handler& h) { return h.type == type; });
}

bool Clip::listensTo(ClipEvent type) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [type](const Handler& h) { return h.type == type; });
}

Point Clip::pointerPosition() const {
    return globalToLocal(Stage::pointerPosition());
}

void Clip::handle(ClipEventInfo& info) {
    // Copies: a handler may add or remove handlers, or tear this clip down (the caller guards it).
    std::vector<ClipHandler> fns;
    // Being copies, handlers removed by an earlier one still run for this event, and ones added
    // wait for the next.
    for (const Handler& h : handlers_)
        if (h.type == info.type) fns.push_back(h.fn);
    info.clip = this;
    WeakRef<Clip> self(this);
    for (auto& fn : fns) {
        if (!self) break; // a handler tore the clip down
        fn(info);
    }
}

void Clip::dispatchOwn(ClipEventInfo info) {
    handle(info);
}

void Clip::dispatchFrom(DisplayObject* target, ClipEventInfo info) {
    info.target = target;
    if (!bubbles(info.type)) {
        if (auto* c = dynamic_cast<Clip*>(target)) c->handle(info);
        return;
    }
    // The path is fixed before any handler runs; a clip destroyed on the way is skipped.
    std::vector<WeakRef<Clip>> path;
    // Runs from the target upwards, so a button hears the event before the panel around it. Clips
    // without handlers are left out, even if one is added during the dispatch.
    for (DisplayObject* o = target; o; o = o->parent())
        if (o->kind() == Kind::Container)
            if (auto* c = dynamic_cast<Clip*>(o); c && !c->handlers_.empty()) path.emplace_back(c);
    for (auto& ref : path) {
        // Checked between clips only: the other handlers of the clip that stopped the event still
        // run.
        if (info.stopped) break;
        if (Clip* c = ref.get()) c->handle(info);
    }
}

void Clip::dispatchReleaseAnywhere(const DisplayObject& root, ClipEventInfo info) {
    info.type = ClipEvent::PointerReleaseAnywhere;
    std::vector<WeakRef<Clip>> listeners;
    // Clips under another root are skipped. The rest are collected first, as a handler may add or
    // destroy listeners and change the list.
    for (Clip* c : releaseListeners())
        if (&c->root() == &root && c->listensTo(ClipEvent::PointerReleaseAnywhere)) listeners.emplace_back(c);
    for (auto& ref : listeners)
        if (Clip* c = ref.get()) c->handle(info);
}

// ---- look ----

void Clip::setColorTransform(const ColorTransform& t) {
    colorTransform_ = t;
    // The filter slot is written either way, so a filter put there by other code is replaced.
    if (t.isIdentity()) {
        setFilter(nullptr);
        return;
    }
    auto m = std::make_shared<ColorMatrixFilter>();
    m->concat(t.matrix());
    setFilter(std::move(m));
}

} // namespace pf
