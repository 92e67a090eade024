/*
 * Returns the static state of the game, platform and mobile classes to fixed values by two routes.
 * Classes with a reset of their own are asked to run it, and the remaining statics are assigned
 * here directly. A static that neither route covers carries its value from one test into the next,
 * so new class-level state needs a place in one of them. Order counts where one class holds
 * another's objects, or where an assigned value has to outlast a reset.
 */
#include "support/FreshState.h"

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Shot.h"
#include "core/BGM.h"
#include "core/Background.h"
#include "core/Bones.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "mobile/NetChecker.h"
#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/StandInPlatform.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyTool.h"
#include "platform/net/HttpClient.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/LocalTime.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Notices.h"
#include "platform/system/StageRate.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"
#include "spawning/Formations.h"
#include "text/ChineseText.h"
#include "text/Dialogue.h"
#include "text/Strings.h"

void resetClassState() {
    Game::reset();
    Main::reset();
    Keys::reset();
    InputActions::reset();
    Bullet::reset();
    Foe::reset();
    Shot::reset();
    BGM::reset();
    Background::reset();
    Graphics::reset();
    Options::reset();
    SaveData::reset();
    Achievements::reset();
    Unlockables::reset();
    Formations::reset();
    Dialogue::reset();
    ChineseText::reset();
    Strings::reset();
    pf::Notices::reset();
    pf::Clock::reset();
    pf::LocalStore::closeAll();
    pf::SoundBank::reset();
    pf::MusicChannel::reset();
    // With no level set, helpers such as FieldRecorder::now() report tick 0 instead of reading a
    // level from an earlier test.
    Level::instance = nullptr;
    Level::passedTime = Level::actualPassedTime = 0;
    // Starts at 1, unlike the two times above, so it can't join their chained zero.
    Level::inbetweenTime = 1;
    Level::captionsShown.clear();
    VerifyTool::MobileMode = true;
    pf::StageRate::set(60);
    // Monitors first: they hold requests of the client.
    NetChecker::reset();
    pf::net::HttpClient::resetShared();
    StandInPlatform::reset();
    PlatformSettings::reset();
    PlayerPrefs::reset();
    VerifyPanels::reset();
    VerifyTool::reset();
    VerifyQimbo::reset();
    // Tests that boot the game leave the start-up gate unstarted, as the runner does without --gate; the
    // gate's own tests start it.
    VerifyTool::StartsGate = false;
    // Detaches the sink, so later console output can't reach one that an earlier test installed.
    pf::DebugConsole::sink = nullptr;
    pf::LocalTime::fixedOffset.reset();
    Main::textures = Main::textures2 = Main::textures3 = Main::textures4 = nullptr;
    MainMenu::fireButtonDown = MainMenu::specialBullet = false;
    MainMenu::dialogueOn = false;
    MainMenu::mainMenuBG = nullptr;
    // The one menu flag here that starts out true.
    MainMenu::levelComplete = true;
}
