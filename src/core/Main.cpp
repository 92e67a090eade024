#include "core/Main.h"

#include <algorithm>

#include "core/BGM.h"
#include "core/Effects.h"
#include "core/ErrorBox.h"
#include "core/Entity.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "combat/Player.h"
#include "menus/EditorClips.h"
#include "menus/LaunchMenu.h"
#include "menus/MainMenu.h"
#include "menus/Minigame.h"
#include "menus/NoticePanel.h"
#include "mobile/VerifyTool.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Timer.h"
#include "progression/AchievementBox.h"
#include "progression/Links.h"
#include "platform/audio/Audio.h"
#include "platform/display/Clip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/input/SystemPointer.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/FileDialog.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/tween/Juggler.h"
#include "spawning/Formations.h"
#include "text/Strings.h"

namespace {
constexpr int STAGE_HEIGHT = 600;
constexpr int FIELD_OFFSET = 140;
constexpr int WIDE_WIDTH = 1080;
constexpr int NARROW_WIDTH = 800;
constexpr float LAUNCHER_SCALE = 1.8f;
} // namespace

Main::Main() { document().setName("document"); }

Main::~Main() {
    for (auto [kind, id] : listenerIds_) {
        switch (kind) {
        case 0: pf::Input::keyDown.remove(id); break;
        case 1: pf::Input::keyUp.remove(id); break;
        case 2: pf::Input::pointerDown.remove(id); break;
        case 3: pf::Input::pointerUp.remove(id); break;
        case 4: pf::Input::pointerMove.remove(id); break;
        case 5: pf::Input::touch.remove(id); break;
        default: pf::Input::textInput.remove(id); break;
        }
    }
    if (instance == this) instance = nullptr;
}

pf::Point Main::toStagePoint(double windowX, double windowY) {
    if (!renderer) return documentViewport.toStage(pf::Point{float(windowX), float(windowY)});
    return renderer->viewport().toStage(pf::Point{float(windowX), float(windowY)});
}

void Main::init() {
    auto launcher = std::make_unique<LaunchMenu>();
    launcher->setScale(LAUNCHER_SCALE);
    launchMenu = &document().addChild(std::move(launcher));
    // Uncaught errors go to the log, which does nothing; the application carries on.
    listenerIds_.push_back({0, pf::Input::keyDown.add([](const pf::KeyEvent& e) {
        Keys::keyDownGet(e);
        if (e.keyCode == Keys::backspaceKey) pf::TextField::backspaceInFocus();
    })});
    listenerIds_.push_back({1, pf::Input::keyUp.add([](const pf::KeyEvent& e) { Keys::keyUpGet(e); })});
    listenerIds_.push_back({2, pf::Input::pointerDown.add([](const pf::PointerInput& e) {
        if (e.button == 3) {
            Keys::rightMouseIsDown = true;
            return;
        }
        const pf::Point p = toStagePoint(e.x, e.y);
        // Before the GPU scene the document takes the press, and a button acts before the press is
        // recorded (the launcher's start reads the input that came before it).
        Main* app = instance;
        if (!renderer && app) app->documentStage_.pointerDown(p.x, p.y);
        pointerDown(p.x, p.y);
        if (renderer) renderer->stage().pointerDown(p.x, p.y);
    })});
    listenerIds_.push_back({3, pf::Input::pointerUp.add([](const pf::PointerInput& e) {
        if (e.button == 3) {
            Keys::rightMouseIsDown = false;
            return;
        }
        const pf::Point p = toStagePoint(e.x, e.y);
        Main* app = instance;
        if (!renderer && app) app->documentStage_.pointerUp(p.x, p.y);
        pointerUp();
        if (renderer) renderer->stage().pointerUp(p.x, p.y);
    })});
    listenerIds_.push_back({4, pf::Input::pointerMove.add([](const pf::PointerInput& e) {
        const pf::Point p = toStagePoint(e.x, e.y);
        Main* app = instance;
        if (!renderer && app) app->documentStage_.pointerMove(p.x, p.y);
        enterFunction(p.x, p.y);
        if (renderer) renderer->stage().pointerMove(p.x, p.y);
    })});
    // Touch points arrive in window fractions; the stage takes them in its own coordinates.
    listenerIds_.push_back({5, pf::Input::touch.add([](const pf::TouchEvent& e) {
        if (!renderer) return;
        const pf::Point p = toStagePoint(e.x * windowWidth, e.y * windowHeight);
        const int id = int(e.finger);
        pf::Stage& stage = renderer->stage();
        switch (e.phase) {
        case pf::TouchEvent::Phase::Begin: stage.touchBegin(id, p.x, p.y); break;
        case pf::TouchEvent::Phase::Move: stage.touchMove(id, p.x, p.y); break;
        case pf::TouchEvent::Phase::End: stage.touchEnd(id, p.x, p.y); break;
        }
    })});
    listenerIds_.push_back({6, pf::Input::textInput.add([](const pf::TextInputEvent& e) {
        pf::TextField::typeIntoFocus(e.text);
    })});
    instance = this;
    // The menus' overlay tweens run from the launcher on (the launcher's cursor), in real time.
    if (!menuJuggler) menuJuggler = std::make_unique<pf::Juggler>();
    menuClockMs_ = -1;
    Options::setFPS(30);
    Keys::init();
    SaveData::init();
    SaveData::loadData();
    Options::inFullscreen = false;
    Options::autofire = false;
    Options::updateMoveSpeed();
    Options::updateControls();
    pf::Audio::open();
    pf::SoundBank::create(pf::dataDir() + "/sounds");
    auto bank = std::make_unique<pf::Sprite>();
    bank->setName("sounds");
    bank->setVisible(false);
    sounds_ = &document().addChild(std::move(bank));
    minigame_ = &document().addChild(std::make_unique<Minigame>());
    minigame_->refreshFrame();
    // Its frame 3 runs the second start-up step, frame 5 stops and runs the third; the document then
    // leaves the frame the clip stands on.
    loadingText1_ = &document().addChild(std::make_unique<Symbol136_58>([this] { init2(); },
                                                                       [this] {
                                                                           init3();
                                                                           if (loadingText1_) loadingText1_->setVisible(false);
                                                                       }));
    // Shown once it plays, in the middle of the window; the launcher stands alone until then.
    loadingText1_->setPosition(float(DOCUMENT_WIDTH) / 2 - 150, float(DOCUMENT_HEIGHT) / 2 - 30);
    loadingText1_->setVisible(false);
    // The hub puts its panels on the document itself, above the launcher.
    verifyTool_ = std::make_unique<VerifyTool>();
    if (auto panels = verifyTool_->takePanels()) document().addChild(std::move(panels));
    verifyTool_->moveVerifyPanelsToTop();
    // Above the platform's panels: what the save folder told at start-up shows over the launcher.
    noticePanel_ = &document().addChild(std::make_unique<NoticePanel>(float(DOCUMENT_WIDTH), float(DOCUMENT_HEIGHT)));
    startupStage_ = 0;
    // The launcher's own frame script runs once the document is set up, so it shows the loaded settings.
    launchMenu->refreshFrame();
}

void Main::startMovie() {
    if (loadingText1_) loadingText1_->setVisible(true);
    Options::setFPS();
    if (loadingText1_) loadingText1_->play();
    startupStage_ = std::max(startupStage_, 1);
}

void Main::killMinigame() {
    if (Minigame::instance == minigame_) Minigame::instance = nullptr;
    if (minigame_) minigame_->removeFromParent();
    minigame_ = nullptr;
}

void Main::handleUncaughtError(const std::string& message) { log("ERROR DETECTED:" + message); }

void Main::initErrorHandling() {
    if (!renderer || errorBox_) return;
    errorBox_ = &renderer->overlay().addChild(std::make_unique<ErrorBox>());
}

void Main::handleGlobalErrors(const std::string& message) {
    if (!errorBox_ || !renderer) return;
    pf::Sprite& overlay = renderer->overlay();
    overlay.setChildIndex(*errorBox_, overlay.numChildren() - 1);
    errorBox_->show(message);
}

void Main::removeLauncher() {
    LaunchMenu* launcher = launchMenu;
    launchMenu = nullptr;
    if (launcher) retiredLauncher_ = launcher->releaseFromParent();
}

std::string Main::setScaleMode() { return "noBorder"; }

void Main::init2() {
    Strings::initCostumesDescs();
    setScaleMode();
    if (Options::widescreenMode) {
        wwidth = WIDE_WIDTH;
        centerOffsetX = FIELD_OFFSET;
    } else {
        wwidth = NARROW_WIDTH;
        centerOffsetX = 0;
    }
    centerOffsetY = 0;
    // The scale first: making the scene builds the game root, whose skeleton factories read it once.
    Graphics::scaleConstant = Options::constrainedGPUmode ? 0.75 : 1.5;
    renderer = std::make_unique<pf::GpuScene>(wwidth, STAGE_HEIGHT, [] { return std::make_unique<Game>(); });
    renderer->setStageSize(wwidth, STAGE_HEIGHT);
    startupStage_ = 2;
}

void Main::init3() {
    Graphics::initBorders();
    if (!Options::brixelVersion) {
        // Portal statistics are switched off in this edition.
    }
    Links::load();
    Game::createSpritesheets();
    renderer->fitViewport(windowWidth, windowHeight);
    noGPU = driverInfo.find("Hw_disabled") != std::string::npos;
    if (!renderer->hasContext()) rendererFailed = true;

    auto background = std::make_unique<pf::Sprite>();
    background->setName("mainBackground");
    background->addChild(std::make_unique<pf::Quad>(float(NARROW_WIDTH), float(STAGE_HEIGHT), 0x1c2444));
    auto menu = std::make_unique<MainMenu>();
    auto medalBox = std::make_unique<AchievementBox>();
    auto frame = std::make_unique<pf::Sprite>();
    frame->setName("border");

    pf::Sprite& overlay = renderer->overlay();
    if (verifyTool_ && verifyTool_->verifyPanels) {
        if (auto panels = verifyTool_->verifyPanels->releaseFromParent())
            overlay.addChild(std::move(panels));
        else
            overlay.addChild(*verifyTool_->verifyPanels);
    }
    mainBackground = &overlay.addChild(std::move(background));
    mainBackgroundFrame = 1;
    mainMenu = &overlay.addChild(std::move(menu));
    achievementBox = &overlay.addChild(std::move(medalBox));
    border = &overlay.addChild(std::move(frame));
    if (noticePanel_) {
        if (auto panel = noticePanel_->releaseFromParent()) overlay.addChild(std::move(panel));
        noticePanel_->layOut(float(wwidth), float(STAGE_HEIGHT));
    }
    // The toast stands on its first frame once placed: a medal earned on the launcher shows now.
    achievementBox->refreshFrame();
    renderer->start();
    mainMenu->setX(mainMenu->x() + float(centerOffsetX));
    achievementBox->setX(achievementBox->x() + float(centerOffsetX));
    mainBackground->setX(mainBackground->x() + float(centerOffsetX));
    if (!menuJuggler) menuJuggler = std::make_unique<pf::Juggler>();
    Formations::formations = std::make_unique<Formations>();
    if (!rendererFailed) Effects::init();
    pf::SoundBank::setVolume(Options::sound);
    gameMode = MENU;
    // The menu starts on its first frame: splash, intro branch, title.
    mainMenu->refreshFrame();
    lastFrameMs_ = 0; // the first frame adds the time since the application started
    startupStage_ = 3;
}

void Main::nativeFrame() {
    // The record of sounds covers this frame only: kept for the run, it would grow with every sound.
    soundsPlayed.clear();
    // The platform layer's timers and network replies, on this thread before the frame's own work.
    pf::Timer::pollAll();
    pf::net::HttpClient::pollShared();
    // A file dialog that has closed hands over its file before the menus run.
    pf::FileDialog::poll();
    // The editor clips' timelines and enter-frame handlers, whether or not the GPU scene runs.
    pf::Clip::tickAll();
    if (renderer && renderer->isRunning()) renderer->advanceFrame();
    advanceMenuClock();
    // Before the menus read their input, so the press that closes a notice acts on nothing else.
    if (noticePanel_) noticePanel_->update(!levelRunning());
    if (startupStage_ >= 3) onFrame();
    // The launcher waits for its start button; once pressed it goes with the frame it was pressed in.
    retiredLauncher_.reset();
    Game::releaseRetiredLevel();
}

bool Main::levelRunning() {
    if (!mainMenu) return false;
    const int screen = mainMenu->currentFrame();
    return screen == BaseMenu::GAMEPLAY || screen == BaseMenu::COUNTDOWN;
}

void Main::onFrame() {
    soundV_.emplace();
    pf::SoundBank::beginFrame();
    BGM::loop();
    const double now = pf::Clock::nowMs();
    SaveData::totalTime += (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    Game::processInputs();
    if (mainMenu) mainMenu->handleInputs();
    // The medal toast plays on the display list like every clip: Clip::tickAll at the start of the native
    // frame moves it on, also while the GPU scene is paused.
}

void Main::advanceMenuClock() {
    const double now = pf::Clock::nowMs();
    if (menuJuggler && menuClockMs_ >= 0) menuJuggler->advanceTime((now - menuClockMs_) / 1000.0);
    menuClockMs_ = now;
    if (renderer) pf::SystemPointer::setHand(renderer->stage().wantsHandCursor());
}

void Main::startGame() {
    Entity::initFonts();
    if (Game::instance) Game::instance->init();
}

void Main::playSound(int id, int category) {
    if (FieldLog::listener) FieldLog::listener->soundAsked(id, category);
    if (soundV_) {
        if (std::find(soundV_->begin(), soundV_->end(), id) != soundV_->end()) return;
        soundV_->push_back(id);
    }
    if (category == 1 && !Options::playerSounds) return;
    if (category == 2 && !Options::foeHitSounds) return;
    if (category == 3 && !Options::itemSounds) return;
    soundsPlayed.push_back(id);
    pf::SoundBank::play(id);
}

void Main::fullscreen() {
    if (inFullscreenNow) {
        // Until the resize that follows refits it.
        if (renderer && renderer->isRunning()) renderer->fitViewport(NARROW_WIDTH, STAGE_HEIGHT);
        if (setWindowFullscreen) setWindowFullscreen(false);
        inFullscreenNow = false;
        Options::inFullscreen = false;
    } else {
        if (!setWindowFullscreen || setWindowFullscreen(true)) inFullscreenNow = true;
        Options::inFullscreen = inFullscreenNow;
    }
    SaveData::saveData();
}

void Main::deactivated() {
    if (VerifyTool::Instance) VerifyTool::Instance->deactivate();
}

void Main::activated() {
    if (VerifyTool::Instance) VerifyTool::Instance->activate();
}

void Main::closeApplication() { quitRequested = true; }

void Main::exit() { quitRequested = true; }

void Main::pointerDown(double x, double y) {
    Keys::leftMouseIsDown = true;
    Keys::mouseDown();
    drag = true;
    speed = Options::moveSpeed;
    if (renderer) {
        offsetX_ = x - Player::lastX - centerOffsetX;
        offsetY_ = y - Player::lastY - centerOffsetY;
        startX_ = Game::mouseX = Player::lastX;
        startY_ = Game::mouseY = Player::lastY;
    }
}

void Main::pointerUp() {
    Keys::doubleClickDown = false;
    Keys::leftMouseIsDown = false;
    offsetX_ = offsetY_ = 0;
    drag = false;
}

void Main::enterFunction(double x, double y) {
    if (renderer) {
        Game::mouseX = startX_ + speed * (x - centerOffsetX - offsetX_ - startX_);
        Game::mouseY = startY_ + speed * (y - centerOffsetY - offsetY_ - startY_);
    }
    mouseOnScreen = true;
    pf::SystemPointer::show();
}

void Main::leaveFunction() { mouseOnScreen = false; }

void Main::onResize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    if (renderer) renderer->fitViewport(width, height);
}

void Main::reset() {
    pf::FileDialog::closeAll();
    if (instance) instance->errorBox_ = nullptr;
    menuJuggler.reset();
    renderer.reset();
    instance = nullptr;
    mainMenu = nullptr;
    mainBackground = nullptr;
    achievementBox = nullptr;
    border = nullptr;
    rendererFailed = noGPU = false;
    driverInfo.clear();
    gameMode = MENU;
    introDone = true;
    centerOffsetX = centerOffsetY = 0;
    wwidth = NARROW_WIDTH;
    drag = false;
    mouseOnScreen = true;
    speed = 1;
    soundsPlayed.clear();
    tweens.clear();
    soundV_.reset();
    quitRequested = false;
    inFullscreenNow = false;
    startX_ = startY_ = offsetX_ = offsetY_ = 0;
    menuClockMs_ = -1;
    documentViewport = {};
    Minigame::instance = nullptr;
    pf::SystemPointer::reset();
    pf::TextField::clearFocus();
}
