#pragma once
// The platform hub with its start-up gate, against the stand-in platform's loopback server and either the
// stand-in device or a scripted extension (FakeNative), in virtual time. The gate is built by the hub
// and started by the test. The window helpers read the panels' one window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyQimboLogin.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "progression/Links.h"

class GateFixture : public StandInFixture {
protected:
    std::unique_ptr<VerifyTool> hub;
    // What the browser opener was handed, one address per opening.
    std::vector<std::string> opened;

    void SetUp() override {
        StandInFixture::SetUp();
        Links::spawn = [this](const std::vector<std::string>& args) {
            opened.push_back(args.size() == 2 && args[0] == "xdg-open" ? args[1] : "?");
            return true;
        };
        Main::quitRequested = false;
    }
    void TearDown() override {
        hub.reset();
        Links::spawn = nullptr;
        pf::NativeExtension::opener = nullptr;
        StandInFixture::TearDown();
    }

    // The hub with a scripted extension, or with the stand-in device when `fake` is false.
    void boot(bool fake = true) {
        if (fake) FakeNative::install();
        hub = std::make_unique<VerifyTool>();
    }
    FakeNative& native() { return *FakeNative::installed(); }
    VerifyQimbo& gate() { return *hub->gate(); }
    VerifyPanels& panels() { return *hub->verifyPanels; }
    VerifyQimboLogin& login() { return gate().login(); }

    // Moves virtual time on, with request completions landing as they come.
    void advance(double ms, double step = 100) {
        for (double t = 0; t < ms; t += step) {
            pf::Clock::advance(step);
            pf::Timer::pollAll();
            pf::net::HttpClient::shared().poll();
        }
    }
    // Waits (in real time, virtual time standing) until every request has landed.
    void settle() {
        auto& client = pf::net::HttpClient::shared();
        ASSERT_TRUE(pollUntil([&] { return client.inFlightCount() == 0; }));
        client.poll();
    }
    bool waitFor(const std::function<bool()>& done) { return pollUntil(done); }

    // ---- the window ----
    bool windowShows() { return panels().currentPanel() == VerifyPanels::Lable_window_panel; }
    std::string windowTitle() { return field("window_title")->text(); }
    std::string windowText() { return field("window_textArea")->text(); }
    std::vector<std::string> windowButtons() {
        std::vector<std::string> labels;
        for (int i = 0; i < 3; ++i)
            if (auto* b = windowButton(i); b && b->visible()) labels.push_back(field("window_label" + std::to_string(i))->text());
        return labels;
    }
    // Presses the window's button with that label.
    void press(const std::string& label) {
        for (int i = 0; i < 3; ++i)
            if (auto* b = windowButton(i); b && b->visible() && field("window_label" + std::to_string(i))->text() == label) {
                click(b);
                return;
            }
        ADD_FAILURE() << "no button " << label << " on the window " << windowTitle();
    }
    bool maskShows() {
        auto* mask = panels().findByName("process");
        return mask && mask->visible();
    }
    std::string maskText() {
        auto* holder = dynamic_cast<pf::Sprite*>(panels().findByName("process"));
        auto* text = holder ? dynamic_cast<pf::TextField*>(holder->getChildByName("process_text")) : nullptr;
        return text ? text->text() : std::string();
    }
    pf::TextField* field(const std::string& name) {
        return panels().panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, name);
    }
    PanelButton* windowButton(int i) {
        return panels().panelChildAs<PanelButton>(VerifyPanels::Lable_window_panel, "window_button" + std::to_string(i));
    }

    // The native calls of one function, in order.
    std::vector<FakeNative::Call> calls(const std::string& function) {
        std::vector<FakeNative::Call> found;
        for (const auto& c : native().calls)
            if (c.function == function) found.push_back(c);
        return found;
    }
    std::size_t requestsTo(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : server().requests()) n += r.path == path;
        return n;
    }
};
