#pragma once
// The platform hub. For now only the edition flag that the core's input queries read; the gate, login and
// heartbeat come with the mobile platform layer.

class VerifyTool {
public:
    VerifyTool() = delete;
    // The mobile edition: fire and sub-weapon follow the touch toggles. On in this edition.
    static inline bool MobileMode = true;
};
