#include "platform/display/Clip.h"

#include <algorithm>

namespace pf {

namespace {
std::vector<Clip*>& playingClips() {
    static std::vector<Clip*> clips;
    return clips;
}
} // namespace

Clip::Clip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {
    watchChildRemovals();
}

void Clip::childRemoved(DisplayObject& child) {
    std::erase_if(ranges_, [&](const Range& r) { return r.child == &child; });
}

Clip::~Clip() {
    setPlaying(false);
}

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
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->playIndex_ = long(w);
        ++w;
    }
    list.resize(w);
}

void Clip::setTotalFrames(int n) {
    totalFrames_ = std::max(1, n);
    if (frame_ > totalFrames_) frame_ = totalFrames_;
}

void Clip::addFrameLabel(std::string label, int frame) {
    labels_[std::move(label)] = std::clamp(frame, 1, totalFrames_);
}

int Clip::frameOfLabel(std::string_view label) const {
    auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second;
}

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

void Clip::enter(int frame) {
    frame_ = std::clamp(frame, 1, totalFrames_);
    for (const Range& r : ranges_)
        r.child->setVisible(frame_ >= r.first && (r.last < 0 || frame_ <= r.last));
    const int entered = frame_;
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
    if (totalFrames_ == 1) return;
    enter(frame_ == totalFrames_ ? 1 : frame_ + 1);
}

DisplayObject* Clip::findByName(std::string_view name) const {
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
    return hit && touchGroup_ ? this : hit;
}

} // namespace pf
