#include "menus/LaunchMenu.h"

#include "core/Keys.h"
#include "core/Main.h"

LaunchMenu::LaunchMenu() { setName("launchMenu"); }

void LaunchMenu::start() {
    if (started_) return;
    started_ = true;
    Main::introDone = false;
    if (Main* app = Main::instance) {
        app->killMinigame();
        app->startMovie();
        app->removeLauncher(); // deletes this launcher: nothing may follow
    }
}
