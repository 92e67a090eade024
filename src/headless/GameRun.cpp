#include "headless/GameRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdlib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "menus/LaunchMenu.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "core/SettingsFile.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyTool.h"
#include "headless/NumberText.h"
#include "headless/Screenshot.h"
#include "headless/ScriptedInput.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/LocalStore.h"
#include "platform/scene/GpuScene.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "progression/LevelData.h"

namespace headless {
namespace {

const std::vector<std::string> ROSTER{"brodin", "zelvia", "kestor", "imri",
                                      "tumbix", "drytumbix", "zeriveraza", "selvine"};

int characterIndex(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "slimebunny") name = "zeriveraza";
    for (std::size_t i = 0; i < ROSTER.size(); ++i)
        if (ROSTER[i] == name) return int(i);
    return -1;
}

bool applyRunChoices(const RunnerOptions& o, std::string& error) {
    Options::startWorld = o.world;
    Options::startLevel = o.slot;
    Options::startWave = o.wave;
    Options::difficulty = o.difficulty;
    Options::players = o.players;
    for (int i = 0; i < 4; ++i) Options::playerEnabled[i] = i < o.players;
    for (std::size_t i = 0; i < o.characters.size() && i < 4; ++i) {
        const int index = characterIndex(o.characters[i]);
        if (index < 0) {
            error = "unknown character \"" + o.characters[i] + "\"";
            return false;
        }
        Options::player[i] = index;
    }
    return true;
}

// Cheats and handicaps hold for every level of the run, whether it starts straight in or from the menus.
bool applyCheats(const RunnerOptions& o, std::string& error) {
    for (const auto& name : o.cheats) {
        bool* flag = Options::flag(name);
        if (!flag) {
            error = "unknown cheat or handicap \"" + name + "\"";
            return false;
        }
        *flag = true;
    }
    return true;
}

template <class T> int live(const std::vector<T*>& table) {
    return int(std::count_if(table.begin(), table.end(), [](const T* e) { return e && !e->dead; }));
}

// The texts and pictures of the menu screen shown, by instance name: a text field's text, a picture's
// frame (buttons and other clips with a frame of their own). Hidden elements are left out.
nlohmann::json shownScreen() {
    nlohmann::json texts = nlohmann::json::object(), frames = nlohmann::json::object();
    if (MainMenu* menu = Main::mainMenu)
        for (const std::string& name : menu->elementNames()) {
            const pf::DisplayObject* e = menu->element(name);
            if (!e || !e->visible()) continue;
            if (const auto* text = dynamic_cast<const pf::TextField*>(e))
                texts[name] = text->text();
            else if (const auto* clip = dynamic_cast<const pf::Clip*>(e); clip && clip->totalFrames() > 1)
                frames[name] = clip->currentFrame();
        }
    return {{"texts", texts}, {"frames", frames}};
}

// What the save store holds on disk (read back from its file, not from memory): the money, the choices
// the next game starts on, player 1's character, costume, weapon and controls, and every level record that
// is no longer fresh, by "WORLD-SLOT". Null before anything was written.
nlohmann::json savedOnDisk() {
    const auto text = pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file());
    if (!text) return nullptr;
    const nlohmann::json tree = pf::JsonText::read(*text).value_or(nullptr);
    if (!tree.is_object()) return nullptr;
    nlohmann::json saved = nlohmann::json::object();
    for (const char* key : {"money", "startWorld", "startLevel", "startWave", "difficulty", "player1"})
        saved[key] = tree.value(key, nlohmann::json());
    const LevelData fresh;
    nlohmann::json levels = nlohmann::json::object();
    for (int i = 0; i < SaveData::numberOfLevels; ++i) {
        const auto it = tree.find("level" + std::to_string(i));
        if (it == tree.end() || !it->is_object()) continue;
        const nlohmann::json& l = *it;
        const bool played = l.value("complete", false) != fresh.complete ||
                            l.value("waveReached", 0) != fresh.waveReached ||
                            l.value("rankNormal", fresh.rankNormal) != fresh.rankNormal ||
                            l.value("rankHard", fresh.rankHard) != fresh.rankHard ||
                            l.value("rankHell", fresh.rankHell) != fresh.rankHell ||
                            l.value("highscores", fresh.highscores) != fresh.highscores;
        if (played) levels[std::to_string(i / 7 + 1) + "-" + std::to_string(i % 7 + 1)] = l;
    }
    saved["levels"] = levels;
    return saved;
}

nlohmann::json report(long frames, const std::vector<long>& screenFrames) {
    nlohmann::json r;
    r["frames"] = frames;
    r["score"] = {{"foes", Game::foesScore},     {"bullets", Game::bulletScore}, {"graze", Game::grazeScore},
                  {"coins", Game::coinsScore},   {"time", Game::timeScore},      {"multiplier", Game::multiplier},
                  {"cheatMultiplier", Game::cheatMultiplier}, {"total", Game::runningScore()}};
    Level* level = Level::instance;
    r["wave"] = level ? level->wave : 0;
    nlohmann::json players = nlohmann::json::array();
    if (level)
        for (const Player* p : level->players)
            players.push_back({{"slot", p->slot}, {"character", p->character}, {"hearts", p->HP},
                               {"bombs", Game::bombs}, {"dead", p->dead}, {"x", p->px()}, {"y", p->py()}});
    r["players"] = players;
    r["foes"] = level ? live(level->foes) : 0;
    r["bullets"] = level ? live(level->bullets) : 0;
    r["shots"] = level ? live(level->shots) : 0;
    r["items"] = level ? live(level->items) : 0;
    r["gameover"] = Game::gameover;
    r["captions"] = Level::captionsShown;
    r["screens"] = Main::mainMenu ? Main::mainMenu->screenLog : std::vector<int>{};
    r["screenFrames"] = screenFrames;
    r["startupStage"] = Main::instance ? Main::instance->startupStage() : 0;
    // A run is built from these settings at its start and nothing changes them while it plays.
    r["world"] = level ? nlohmann::json(Options::startWorld) : nlohmann::json();
    r["slot"] = level ? nlohmann::json(Options::startLevel) : nlohmann::json();
    r["difficulty"] = level ? nlohmann::json(Options::difficulty) : nlohmann::json();
    r["screen"] = Main::mainMenu ? Main::mainMenu->currentScreen : 0;
    r["dialogueLines"] = Main::mainMenu ? Main::mainMenu->dialogueLog : std::vector<std::string>{};
    nlohmann::json runs = nlohmann::json::array();
    if (Main::mainMenu)
        for (const MainMenu::RunStart& run : Main::mainMenu->runLog)
            runs.push_back({{"world", run.world}, {"slot", run.slot}, {"wave", run.wave}, {"difficulty", run.difficulty}});
    r["runs"] = runs;
    r["menu"] = shownScreen();
    r["saved"] = savedOnDisk();
    // The platform layer: the panel its panels show and the gate's login (the user's ids stay out).
    nlohmann::json platform = {{"panel", VerifyPanels::Instance ? VerifyPanels::Instance->currentPanel() : ""}};
    const VerifyQimbo* gate = VerifyTool::Instance ? VerifyTool::Instance->gate() : nullptr;
    platform["login"] = gate && gate->userInfo ? nlohmann::json(gate->userInfo->code) : nlohmann::json();
    platform["nick"] = gate && gate->userInfo ? nlohmann::json(gate->userInfo->user_info_sdk_nick) : nlohmann::json();
    platform["loginOverlay"] = StandInLoginActivity::showing() != nullptr;
    // The window the panels show, if any: its title and its text.
    nlohmann::json window;
    if (VerifyPanels* panels = VerifyPanels::Instance; panels && panels->currentPanel() == VerifyPanels::Lable_window_panel) {
        const auto* title = panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_title");
        const auto* text = panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_textArea");
        window = {{"title", title ? title->text() : ""}, {"text", text ? text->text() : ""}};
    }
    platform["window"] = window;
    r["platform"] = platform;
    return r;
}

} // namespace

namespace {

// A script's frame: a whole number from 0 to 2147483647 written in digits.
bool readFrame(const std::string& word, int& frame) {
    long long n = 0;
    if (!NumberText::whole(word, 0, std::numeric_limits<int>::max(), n)) return false;
    frame = int(n);
    return true;
}

// The rest of a pointer or touch line (after its frame and device) into `e`; false, with what is wrong
// beyond the line's form in `why` when there is more to say, when it does not read.
bool parsePointerLine(std::istringstream& words, bool touch, InputEvent& e, std::string& why) {
    e.action = touch ? "touch" : "pointer";
    e.device = touch ? InputEvent::Device::Touch : InputEvent::Device::Pointer;
    std::string id, x, y, phase, extra;
    if (touch) {
        long long n = 0;
        if (!(words >> id)) return false;
        if (!NumberText::whole(id, 0, std::numeric_limits<int>::max(), n)) {
            why = "ID is a whole number from 0 to 2147483647 (2^31 - 1) in digits";
            return false;
        }
        e.touchId = int(n);
    }
    if (!(words >> x >> y >> phase) || (words >> extra)) return false;
    auto coordinate = [](const std::string& s, float& out) {
        double v = 0;
        // The point travels as a float: a double beyond its range would arrive as infinity.
        if (!NumberText::decimal(s, v) || !std::isfinite(float(v))) return false;
        out = float(v);
        return true;
    };
    if (!coordinate(x, e.x) || !coordinate(y, e.y)) {
        why = "X and Y are decimal numbers within a float's range";
        return false;
    }
    const char* down = touch ? "begin" : "down";
    const char* up = touch ? "end" : "up";
    if (phase == down)
        e.phase = InputEvent::Phase::Down;
    else if (phase == "move")
        e.phase = InputEvent::Phase::Move;
    else if (phase == up)
        e.phase = InputEvent::Phase::Up;
    else
        return false;
    e.down = e.phase != InputEvent::Phase::Up;
    return true;
}

// A pointer or touch line's point goes in as the window would report it: the pointer in window pixels, a
// finger in fractions of the window.
void deliverPointer(const InputEvent& e) {
    pf::Point w{e.x, e.y};
    if (Main::renderer) w = Main::renderer->viewport().toWindow(w);
    if (e.device == InputEvent::Device::Pointer) {
        const pf::PointerInput p{double(w.x), double(w.y), 1, false};
        switch (e.phase) {
        case InputEvent::Phase::Down: pf::Input::pointerDown.fire(p); break;
        case InputEvent::Phase::Move: pf::Input::pointerMove.fire(p); break;
        case InputEvent::Phase::Up: pf::Input::pointerUp.fire(p); break;
        }
        return;
    }
    pf::TouchEvent t;
    t.finger = e.touchId;
    t.x = double(w.x) / std::max(1, Main::windowWidth);
    t.y = double(w.y) / std::max(1, Main::windowHeight);
    t.phase = e.phase == InputEvent::Phase::Down ? pf::TouchEvent::Phase::Begin
              : e.phase == InputEvent::Phase::Move ? pf::TouchEvent::Phase::Move
                                                   : pf::TouchEvent::Phase::End;
    pf::Input::touch.fire(t);
}

} // namespace

bool parseInputScript(const std::string& text, std::vector<InputEvent>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string at = "input line " + std::to_string(number);
        std::istringstream words(line);
        std::string frame, action, state, extra;
        InputEvent e;
        words >> frame;
        if (!readFrame(frame, e.frame)) {
            error = at + ": FRAME is a whole number from 0 to 2147483647 (2^31 - 1) in digits, not \"" + frame +
                    "\": " + line;
            return false;
        }
        e.line = number;
        words >> action;
        if (action == "pointer" || action == "touch") {
            const bool touch = action == "touch";
            std::string why;
            if (!parsePointerLine(words, touch, e, why)) {
                error = at + " is not " +
                        (touch ? "\"FRAME touch ID X Y begin/move/end\"" : "\"FRAME pointer X Y down/move/up\"") +
                        (why.empty() ? "" : " (" + why + ")") + ": " + line;
                return false;
            }
            out.push_back(std::move(e));
            continue;
        }
        if (action.empty() || !(words >> state) || (words >> extra) || (state != "down" && state != "up")) {
            error = at + " is not \"FRAME ACTION down/up\": " + line;
            return false;
        }
        e.action = action;
        e.down = state == "down";
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return true;
}

namespace {

// Scripts are a few lines; anything this large is not one (a device such as /dev/zero never ends).
constexpr std::streamsize MAX_SCRIPT_BYTES = 16 << 20;

bool readScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the input file " + path + ": it does not exist";
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = "the input file " + path + " is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input file " + path;
        return false;
    }
    std::string buffer(std::size_t(MAX_SCRIPT_BYTES) + 1, '\0');
    in.read(buffer.data(), MAX_SCRIPT_BYTES + 1);
    if (in.bad()) {
        error = "cannot read the input file " + path;
        return false;
    }
    if (in.gcount() > MAX_SCRIPT_BYTES) {
        error = "the input file " + path + " is larger than 16 MiB";
        return false;
    }
    buffer.resize(std::size_t(in.gcount()));
    text = std::move(buffer);
    return true;
}

// The run's own store folder, made fresh with a name nobody can guess, under TMPDIR (or /tmp).
bool makeStoreDir(std::filesystem::path& dir, std::string& error) {
    const char* env = std::getenv("TMPDIR");
    const std::string base = env && *env ? env : "/tmp";
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec)) {
        error = "cannot keep the run's saves: TMPDIR " + base + " is not a folder";
        return false;
    }
    std::string pattern = (std::filesystem::path(base) / "torvasse2-headless-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder for the run's saves in " + base + ": " + std::strerror(errno);
        return false;
    }
    dir = pattern;
    return true;
}

// The stand-in on this machine always answers: a frame waits for its requests to land, so each reply
// comes on the frame after its request and a run stays deterministic however fast the frames run (the
// client's time-outs bound the wait). Another host may never answer: a frame waits for it at most 100 ms
// of real time and then goes on with its fixed frame time, so the gate's own timers still run out.
void awaitReplies() {
    auto& client = pf::net::HttpClient::shared();
    if (PlatformSettings::usesStandIn()) {
        while (client.inFlightCount() > 0) client.wait(50);
        return;
    }
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::milliseconds(100);
    while (client.inFlightCount() > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - clock::now()).count();
        if (left <= 0) break;
        client.wait(int(std::min<long long>(left, 50)));
    }
}

// The run's settings file, copied into its fresh data folder before anything reads the settings.
bool copySettings(const std::string& path, const std::filesystem::path& storeDir, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read the settings file " + path + ": it is not a file";
        return false;
    }
    if (!std::filesystem::copy_file(path, storeDir / SettingsFile::FILE_NAME, ec)) {
        error = "cannot read the settings file " + path + ": " + ec.message();
        return false;
    }
    return true;
}

// Undoes what a run sets up, whichever way the run ends.
struct RunTeardown {
    std::unique_ptr<Main>& main;
    std::filesystem::path storeDir;
    ~RunTeardown() {
        Game::reset();
        main.reset();
        Main::reset();
        // As the game quits: the music's composing worker ends before the mixer closes.
        pf::Audio::close();
        VerifyTool::StartsGate = true;
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
};

bool writeReport(const std::string& path, const nlohmann::json& r, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << r.dump(2) << "\n";
    // A full disk shows only once the buffer reaches the file.
    if (out) out.flush();
    if (out) out.close();
    if (!out) {
        error = "cannot write the report " + path;
        return false;
    }
    return true;
}

} // namespace

int runGame(const RunnerOptions& o, std::string& error, const RunHooks& hooks) {
    std::vector<InputEvent> input;
    if (!o.inputFile.empty()) {
        std::string text;
        if (!readScript(o.inputFile, text, error)) return 2;
        if (!parseInputScript(text, input, error)) return 2;
    }
    const bool straightIn = o.world != 0;
    if (straightIn && !applyRunChoices(o, error)) return 2;
    if (!applyCheats(o, error)) return 2;
    // The launcher takes the layout from the window size: a size of the asked format.
    if (o.widescreen) {
        Options::widescreenMode = *o.widescreen;
        if (*o.widescreen && Options::windowSize <= 1) Options::windowSize = 4;
        if (!*o.widescreen && Options::windowSize > 1) Options::windowSize = 0;
    }

    // A run never touches the player's saves: it keeps its stores in a folder of its own, removed at the end.
    std::filesystem::path storeDir;
    if (!makeStoreDir(storeDir, error)) return 1;
    pf::LocalStore::setBaseDir(storeDir);
    // An export or import goes there too, without a dialog: nobody is at the screen to answer one.
    pf::FileDialog::setUseZenity(false);
    pf::FileDialog::setDocumentsDir(storeDir);

    pf::Clock::useManual(0);
    pf::Random::seed(o.seed);
    Level::captionsShown.clear();
    std::unique_ptr<Main> main;
    RunTeardown teardown{main, storeDir};
    if (!o.settingsFile.empty() && !copySettings(o.settingsFile, storeDir, error)) return 2;
    SettingsFile::reload();
    PlatformSettings::reload();
    main = std::make_unique<Main>();
    VerifyTool::StartsGate = o.gate;
    // Input comes from the script only.
    Main::windowWidth = Options::widescreenMode ? 1080 : 800;
    Main::windowHeight = 600;
    main->init();

    // Every name must be one the binder knows or a player's own action.
    for (const InputEvent& e : input)
        if (e.device == InputEvent::Device::Action && !ScriptedInput::isPlayerAction(e.action) && !(Keys::binder && Keys::binder->isBound(e.action))) {
            error = "input line " + std::to_string(e.line) + ": unknown action \"" + e.action + "\"";
            return 2;
        }

    ScriptedInput scripted;
    std::size_t next = 0;
    bool started = false;
    bool menusUp = false;
    long frame = 0;
    // The run frame on which each entry of the menu's screen log was shown (a script's FRAME counts the same).
    std::vector<long> screenFrames;
    auto noteScreens = [&] {
        const std::size_t shown = Main::mainMenu ? Main::mainMenu->screenLog.size() : 0;
        while (screenFrames.size() < shown) screenFrames.push_back(frame);
    };
    for (; frame < o.frames; ++frame) {
        for (; next < input.size() && input[next].frame <= frame; ++next) {
            if (input[next].device != InputEvent::Device::Action) {
                deliverPointer(input[next]);
                continue;
            }
            if (input[next].down)
                scripted.press(input[next].action);
            else
                scripted.release(input[next].action);
        }
        scripted.everyFrame();
        // The gate's requests run in real time while the run's clock is virtual (see awaitReplies).
        if (o.gate) awaitReplies();
        pf::Clock::advanceSeconds(o.dt);
        main->nativeFrame();
        // The launcher's start, pressed on the first frame unless the script is to drive the launcher.
        if (frame == 0 && !o.launcher && main->launchMenu) main->launchMenu->start();
        if (!menusUp && main->startupStage() >= 3) {
            menusUp = true;
            if (hooks.menusUp) hooks.menusUp();
        }
        if (straightIn && !started && main->startupStage() >= 3 && Main::mainMenu) {
            // The title is skipped too, so menu keys work at once on the in-level screens.
            Main::introDone = true;
            Main::mainMenu->startGame();
            started = true;
        }
        // A run straight into a level skips the menus, dialogues included, unless asked to show them.
        if (straightIn && !o.dialogue && MainMenu::dialogueOn && Main::mainMenu) Main::mainMenu->endDialogue();
        noteScreens();
        if (hooks.afterFrame) hooks.afterFrame(frame);
    }

    int code = 0;
    if (!o.reportFile.empty() && !writeReport(o.reportFile, report(frame, screenFrames), error)) code = 1;
    if (!o.screenshot.empty()) {
        // Before the GPU scene exists the window shows the document (launcher, minigame, panels).
        std::string why;
        if (!writeScreenshot(Main::renderer ? Main::renderer->stage() : main->documentStage(), o.screenshot, &why)) {
            error = "cannot write the screenshot " + o.screenshot + ": " + why;
            code = 1;
        }
    }
    return code;
}

} // namespace headless
