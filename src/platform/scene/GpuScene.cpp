/*
 * Keeps a stage, the sprite its factory built, and a list of callbacks that advanceFrame() runs in
 * order while the scene is running. Removing a callback only empties its slot; the empty slots are
 * erased at the end of a frame, so indices stay valid while callbacks add or remove others.
 */
#include "platform/scene/GpuScene.h"

#include <algorithm>
#include <utility>

namespace pf {

GpuScene::GpuScene(int stageWidth, int stageHeight, RootFactory makeRoot) : stage_(stageWidth, stageHeight) {
    viewport_ = Viewport::fit(float(stageWidth), float(stageHeight), stageWidth, stageHeight);
    if (makeRoot) {
        // A missing factory, or one that returns null, leaves root_ null, and hasContext() then
        // reports false.
        if (auto root = makeRoot()) root_ = &stage_.root().addChild(std::move(root));
    }
}

GpuScene::~GpuScene() { listeners_.clear(); }

int GpuScene::addFrameListener(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.push_back(Listener{id, std::move(listener)});
    return id;
}

void GpuScene::removeFrameListener(int id) {
    for (auto& l : listeners_)
        if (l.id == id) l.fn = nullptr;
}

std::size_t GpuScene::frameListenerCount() const {
    return std::size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return bool(l.fn); }));
}

void GpuScene::advanceFrame() {
    if (!running_) return;
    ++frames_;
    // Index walk: listeners added now land behind `end` and wait for the next frame.
    const std::size_t end = listeners_.size();
    for (std::size_t i = 0; i < end && i < listeners_.size(); ++i) {
        // A listener that calls stop() keeps the later ones from running in this frame, which has
        // already been counted.
        if (!running_) break;
        if (listeners_[i].fn) {
            auto fn = listeners_[i].fn; // the listener may remove itself
            fn();
        }
    }
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.fn; }),
                     listeners_.end());
}

void GpuScene::fitViewport(int windowWidth, int windowHeight) {
    viewport_ = Viewport::fit(float(stage_.width()), float(stage_.height()), windowWidth, windowHeight);
}

} // namespace pf
