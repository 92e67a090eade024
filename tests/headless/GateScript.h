#pragma once
// A player's way through the start-up gate in a runner script (`--launcher --gate`): agree to the privacy
// policy, wait out the version check and the notices, log in with the stand-in app's adult test account,
// then press the launcher's start. The places are read from the real panels and overlay; the script's
// pointer lines are window pixels while the launcher shows.
#include <memory>
#include <sstream>
#include <string>

#include "mobile/PanelArt.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboLogin.h"

namespace gatescript {

struct Place {
    float x = 0, y = 0;
};

// The frames of the player's presses, and the frame by which the launcher's start has been pressed.
constexpr long AGREE_AT = 20, ADULT_AT = 430, START_AT = 470, DONE = 500;
// The launcher's start button: (400, 310) of the launcher, shown 1.8 times larger.
constexpr Place LAUNCHER_START{720, 558};

inline Place centre(pf::DisplayObject* e, pf::DisplayObject& space) {
    if (!e) return {};
    const pf::Rect b = e->getBounds(&space);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// The privacy window's second button, on the panels as the hub places them over the launcher.
inline Place agreeButton() {
    VerifyPanels panels;
    panels.openWindowOfTwoButton("t", "x", "拒绝", "同意", [] {}, [] {});
    const Place p = centre(panels.panelChild(VerifyPanels::Lable_window_panel, "window_button2"), panels);
    return {140 + 1.6f * p.x, 40 + 1.6f * p.y};
}

// The overlay's adult account button; the overlay stands at the window's origin.
inline Place adultButton() {
    pf::DesktopNative::ActivityStart start;
    start.requestCode = 2002;
    start.extraInfo = VerifyQimboLogin::extraInfo(PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
    StandInLoginActivity::start(start);
    StandInLoginActivity* overlay = StandInLoginActivity::showing();
    const Place p = overlay ? centre(overlay->findByName("button_adult"), *overlay) : Place{};
    StandInLoginActivity::reset();
    return p;
}

inline void click(std::ostringstream& out, long frame, Place p) {
    out << frame << " pointer " << p.x << " " << p.y << " move\n"
        << frame << " pointer " << p.x << " " << p.y << " down\n"
        << frame + 1 << " pointer " << p.x << " " << p.y << " up\n";
}

// The script lines up to the launcher's start (`upTo` leaves out the presses from that frame on).
inline std::string lines(long upTo = DONE) {
    std::ostringstream out;
    if (AGREE_AT < upTo) click(out, AGREE_AT, agreeButton());
    if (ADULT_AT < upTo) click(out, ADULT_AT, adultButton());
    if (START_AT < upTo) click(out, START_AT, LAUNCHER_START);
    return out.str();
}

} // namespace gatescript
