#pragma once
// The own-server mode's stored-version manager. Not started in this edition: it does nothing yet.
class VerifyPanels;

class VerifyAntiAddictionManager {
public:
    explicit VerifyAntiAddictionManager(VerifyPanels&) {}
};
