#pragma once
// The minors' play-time heartbeat. Not built yet: starting it only rests the panels on their blank
// panel, which ends the start-up gate.
#include <memory>

#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboUserInfo.h"

class VerifyTool;
class JavaContext;

class VerifyQimboAntiaddiction {
public:
    VerifyQimboAntiaddiction(VerifyTool&, VerifyPanels& panels, JavaContext*) : panels_(panels) { Instance = this; }
    ~VerifyQimboAntiaddiction() {
        if (Instance == this) Instance = nullptr;
    }
    VerifyQimboAntiaddiction(const VerifyQimboAntiaddiction&) = delete;
    VerifyQimboAntiaddiction& operator=(const VerifyQimboAntiaddiction&) = delete;

    static inline VerifyQimboAntiaddiction* Instance = nullptr;

    void startAntiAddiction(std::shared_ptr<VerifyQimboUserInfo>) { panels_.openBlankPanel(); }
    // Whether the platform app's real-name activity was started and has not answered yet.
    bool realNamePending() const { return false; }

private:
    VerifyPanels& panels_;
};
