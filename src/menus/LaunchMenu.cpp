#include "menus/LaunchMenu.h"

#include "core/Keys.h"
#include "core/Main.h"

LaunchMenu::LaunchMenu() { setName("launchMenu"); }

void LaunchMenu::start() {
    if (started_) return;
    started_ = true;
    Main::introDone = false;
    removeFromParent();
    if (Main::instance) {
        Main::instance->killMinigame();
        Main::instance->startMovie();
    }
}
