#pragma once
// The stand-in platform app's real-name activity: an overlay above the game's panels that shows the
// account and asks to confirm the real-name registration. Confirming marks the account adult at the
// stand-in play-time service; either way the activity answers with its request code as the platform's
// app does ("requestCode=1002;resultCode=100", or -1 with a "msg" pair).
//
// The activity only answers a caller that signs its extras with this run's sign-info value.
#include <string>

#include "platform/native/DesktopNative.h"

class StandInRealNameActivity {
public:
    StandInRealNameActivity() = delete;

    static void start(pf::DesktopNative::ActivityStart start);

    // Presses the overlay's buttons (tests, scripted runs); false when no overlay shows.
    static bool confirm();
    static bool cancel();
    static bool showing();

    static void reset();
};
