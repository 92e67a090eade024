#pragma once
// The GPU scene: a stage whose main root holds the game's root object and whose overlay holds the
// editor clips above it; start/stop; per-frame listeners that run only while the scene runs; the
// viewport the stage is shown in. Drawing is the renderer's: the scene only keeps what to draw where.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/Viewport.h"

namespace pf {

class GpuScene {
public:
    using RootFactory = std::function<std::unique_ptr<Sprite>()>;

    // A scene of stageWidth x stageHeight whose root is built by `makeRoot` once the context exists
    // (here: at once).
    GpuScene(int stageWidth, int stageHeight, RootFactory makeRoot);
    GpuScene(const GpuScene&) = delete;
    GpuScene& operator=(const GpuScene&) = delete;
    ~GpuScene();

    Stage& stage() { return stage_; }
    Sprite& overlay() { return stage_.overlay(); }
    Sprite* root() const { return root_; }
    bool hasContext() const { return root_ != nullptr; }

    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    // Listeners of the scene's frame, in the order added. Adding or removing during a frame is safe:
    // a listener added runs from the next frame on, one removed never runs again.
    int addFrameListener(std::function<void()> listener);
    void removeFrameListener(int id);
    std::size_t frameListenerCount() const;
    // One frame: runs every listener, only while the scene runs.
    void advanceFrame();
    unsigned long long frames() const { return frames_; }

    // The rectangle of the window the stage is drawn into.
    const Viewport& viewport() const { return viewport_; }
    void setViewport(const Viewport& v) { viewport_ = v; }
    // Show-all fit of the stage into a window of that size.
    void fitViewport(int windowWidth, int windowHeight);

    void setStageSize(int width, int height) { stage_.setSize(width, height); }

private:
    struct Listener {
        int id;
        std::function<void()> fn;
    };
    Stage stage_;
    Sprite* root_ = nullptr;
    bool running_ = false;
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    unsigned long long frames_ = 0;
    Viewport viewport_;
};

} // namespace pf
