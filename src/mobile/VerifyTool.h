#pragma once
// The mobile platform layer's hub: its panels, and the edition flag that routes input through the touch
// controls. The start-up gate itself runs on its own timers.
#include <memory>

#include "platform/display/Sprite.h"

class VerifyTool {
public:
    VerifyTool();
    ~VerifyTool();
    VerifyTool(const VerifyTool&) = delete;
    VerifyTool& operator=(const VerifyTool&) = delete;

    static inline VerifyTool* Instance = nullptr;
    // The mobile edition: fire and sub-weapon follow the touch toggles. On in this edition.
    static inline bool MobileMode = true;

    // The panels; the third start-up step moves them onto the GPU scene's overlay.
    pf::Sprite* verifyPanels = nullptr;
    // Hands the panels to a display; the tool keeps a pointer.
    std::unique_ptr<pf::Sprite> takePanels();
    void moveVerifyPanelsToTop();

private:
    std::unique_ptr<pf::Sprite> panels_;
};
