#pragma once
// The start-up gate. It does nothing yet: the panels stay where the hub left them.
class VerifyTool;
class VerifyPanels;
class JavaContext;

class VerifyQimbo {
public:
    VerifyQimbo(VerifyTool&, VerifyPanels&, JavaContext*) {}
    void startVerify() {}
};
