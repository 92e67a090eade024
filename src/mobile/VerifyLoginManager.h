#pragma once
// The own-server account mode's login. Not started in this edition: it does nothing yet.
class VerifyPanels;

class VerifyLoginManager {
public:
    explicit VerifyLoginManager(VerifyPanels&) {}
    void startVerify() {}
};
