#pragma once
// The screen base of every menu clip and its keyboard and controller routine.
//
// A menu is a clip whose numbered frames are its screens. Each screen is two things registered by the
// menu: a frame layout that places the screen's elements under their instance names (b0-b17 buttons,
// c0-c24 and c30 ticks, d0-d75 cells, r0-r17 pictures, s0-s20 sliders and counters, t0-t15 texts), and a
// frame script, its set-up, which follows one pattern:
//
//     setFrameLayout(OPTIONS, [](pf::Clip& m) {
//         m.place("b0", std::make_unique<MenuButton>(Strings::get(Strings::back())), 400, 540);
//         m.place("s0", std::make_unique<MenuKnob>(), 300, 200);
//         ...
//     });
//     addFrameScript(OPTIONS, [this] {
//         backButton = "b0";
//         buttonArray = {{"s0"}, {"b0"}};
//         buttonize(clipElement("b0"), [this](pf::Clip&) { transitionTo(previousMenu); });
//         sliderize(clipElement("s0"), "music");
//         selectX = 0; selectY = 0;
//         moveSelector(true);
//     });
//
// Widgets act on the pointer press. Every callback gets its element, on which screens keep their own data
// (`element.attached<MyRecord>()`); the fields the widgets attach are `widget(element)`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/tween/WeakRef.h"

class MySelector;

// What the screen base attaches to an element through the widget operations.
struct MenuWidget {
    using Callback = std::function<void(pf::Clip&)>;
    Callback fun;            // action: a pointer press (buttons) and confirm on the element's cell
    Callback fun2;           // hover: the pointer enters, or the cursor lands on the element
    Callback fun3;           // out: the pointer leaves
    bool isSelected = false; // the pointer was released over it
    std::string val;         // slider: the settings field it writes
    float oX = 0, mX = 0;    // slider: x of the zero end and of the full end (oX + 150)
    Callback leftF, rightF;  // counter: decrease and increase
    pf::WeakRef<pf::Clip> bubble; // the NEW bubble on the element, if any
};

class BaseMenu : public pf::Clip {
public:
    // ---- screens: frames of the main menu ----
    static constexpr int SPLASH = 1;
    static constexpr int INTRO = 2;
    static constexpr int TITLE = 3;
    static constexpr int MEDALS = 4;
    static constexpr int CREDITS = 5;
    static constexpr int LEVEL_SELECT = 6;
    static constexpr int PLAYER_SELECT = 7;
    static constexpr int OPTIONS = 8;
    static constexpr int CHEATS = 9;
    static constexpr int HANDICAPS = 10;
    static constexpr int GALLERY = 11;
    static constexpr int SHOP = 12;
    static constexpr int HUB = 13;
    static constexpr int BUY = 14;
    static constexpr int PAUSE = 15;
    static constexpr int END = 16;
    static constexpr int COUNTDOWN = 17;
    static constexpr int DELETE = 18;
    static constexpr int DELETED = 19;
    static constexpr int GAMEPLAY = 20;
    static constexpr int DIALOGUE = 22;
    static constexpr int CONTROLS = 25;
    static constexpr int PLAYER_SELECT_2 = 26;
    static constexpr int SCREENSHOTS = 29;
    static constexpr int EMPTY = 30;
    static constexpr int TRANSFER = 33;
    static constexpr int LOAD = 34;
    static constexpr int LOADED = 35;
    static constexpr int LEADERBOARDS = 36;
    static constexpr int SCREEN_FRAMES = 36;

    // ---- widget and input constants ----
    static constexpr float SLIDER_LENGTH = 150;
    static constexpr float CURSOR_MARGIN = 10;      // the cursor frames an element with 5 pixels each side
    static constexpr float SLIDER_CURSOR_WIDTH = 180;
    static constexpr float COUNTER_WIDEN = 50;
    static constexpr float MEDAL_ICON_OFFSET = 25;
    static constexpr double CURSOR_TIME = 0.12;
    static constexpr double INSTANT_TIME = 0.0001;
    static constexpr double DEAD_ZONE = 0.5;
    static constexpr double STICK_REPEAT = 0.16;
    static constexpr double COUNTER_REPEAT = 0.2;
    static constexpr double SWITCH_COOLDOWN = 0.4;
    static constexpr double SWITCH_CONFIRM_COOLDOWN = 0.8;
    // Cooldowns count down by 1 / frameRate: a cooldown counts as run out within this of zero, so 0.2 s
    // is 12 frames at 60 and 6 at 30 rather than one more for the rounding of the sum.
    static constexpr double COOLDOWN_EPSILON = 1e-9;
    static constexpr float SLIDER_STEP_AT_60 = 1.5f;
    static constexpr int MAX_STEP_MOVES = 10;
    static constexpr int CONTROLLER_SLOTS = 12;
    static constexpr int SOUND_CONFIRM = 287, SOUND_COUNTER = 290, SOUND_SLIDER = 291, SOUND_CANCEL = 293;

    // Medal icons derive from this as well: the cursor frames them 25 pixels lower and further right.
    struct MedalIcon {
        virtual ~MedalIcon() = default;
    };

    explicit BaseMenu(int totalFrames = SCREEN_FRAMES);
    ~BaseMenu() override;

    // ---- fields ----
    std::string control = "any";
    std::string gamepadNo;
    int destination = 1;
    int previousMenu = 1;
    int previousMenu2 = 1;
    std::string backButton;
    std::vector<std::vector<std::string>> buttonArray;
    MySelector* selector = nullptr;
    pf::WeakRef<pf::Clip> selector2, selector3, selector4, selector5;
    int selectX = 0, selectY = 0;
    int selectXmain = 0, selectYmain = 0;
    int selectXhub = 1, selectYhub = 2;
    int selectXshop = 0, selectYshop = 2;
    pf::WeakRef<pf::Clip> selectedButton;
    pf::WeakRef<pf::Clip> activeSlider;
    pf::WeakRef<pf::Clip> scrolling;
    pf::WeakRef<pf::Clip> counting;
    double inputCooldown = 0;
    double confirmCooldown = 0;
    static inline bool selectorEnabled = false;
    static inline std::vector<pf::WeakRef<pf::Clip>> newBubbles;

    // The element in a slot when it is a clip (buttons, ticks, cells, sliders, counters), else null.
    pf::Clip* clipElement(std::string_view name) const { return elementAs<pf::Clip>(name); }
    // The fields the widgets attach to an element.
    static MenuWidget& widget(pf::Clip& element) { return element.attached<MenuWidget>(); }
    // The grid cell's instance name; empty outside the grid.
    std::string cellName(int x, int y) const;

    // ---- operations ----
    void createSelector();
    void buttonize(pf::Clip* element, MenuWidget::Callback action, MenuWidget::Callback hover = nullptr,
                   MenuWidget::Callback out = nullptr, bool glowStyle = false);
    void unbuttonize(pf::Clip* element);
    void sliderize(pf::Clip* element, std::string settingName);
    // Per-frame follow of the dragged slider (runs while a knob is held).
    void slide();
    // Clamps a slider, writes its value and runs the update hook (the keyboard and controller path).
    void slide2(pf::Clip& knob);
    // Ends a pointer drag.
    void clearSlider();
    // Screens with sliders call this at set-up: a release anywhere on the stage ends a drag too (until the
    // next switch, whose clearVars stops listening).
    void listenForSliderRelease();
    void counterize(pf::Clip* element, MenuWidget::Callback decrease, MenuWidget::Callback increase);
    void moveSelector(bool instant = false);
    void clearMovieClips();
    void clearNewBubbles();
    void clearVars();
    void clearCooldown();
    static void disableMouse(pf::DisplayObject* object);
    // The last steps of a screen switch; both do the same.
    void endHTween();
    void endVTween();
    // The screen switch common to every menu: slider and counter modes end, the cooldowns
    // are set, the old screen's elements go (through EMPTY) and the new screen is set up before this
    // returns. The main menu adds its gameplay overlay.
    virtual void transitionTo(int screen, bool horizontal = false, bool reverse = false);

    // Hooks run after a slider changed a setting: the options screen and the pause screen.
    virtual void updateOptions() {}
    virtual void updateSoundOptions() {}

    // ---- input ----
    // Once per native frame for each menu that listens.
    virtual void handleInputs();
    // One cursor step on the grid (dx, dy one of -1, 0, 1), by the names in the cells.
    void stepCursor(int dx, int dy);

    // Class-level state back to the start (tests only).
    static void reset();

private:
    void frames(pf::Clip& element, int frame, bool glowStyle);
    void tweenSelector(float x, float y, float w, float h, double time, bool moveX, bool moveY, bool sizeW,
                       bool sizeH);
    pf::Point originInMenu(const pf::DisplayObject& element) const;
    int slideHandler_ = 0;
    int releaseHandler_ = 0;
};
