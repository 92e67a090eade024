#pragma once
// A small code-built menu for the screen base's tests, the screenshot and the runner's pointer scripts:
//  - TITLE (3): the title grid (b1 across the first row; b2 b3 b3 b4; b5 b5 b6 b6), its
//    buttons labelled with one text row in the six languages, and a nested animation clip `r0` that
//    plays and logs its frame 5;
//  - OPTIONS (8) and PAUSE (15): one layout with six labelled buttons, two ticks, a slider on "music", a
//    counter with arrow buttons, three cells with `glow`, `select` and `box`, and the back button b0;
//  - EMPTY (30): nothing.
// Every action, hover and out is logged by element name.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "menus/BaseMenu.h"
#include "menus/MenuWidgets.h"
#include "platform/display/Quad.h"
#include "text/Strings.h"

class TestMenu : public BaseMenu {
public:
    std::vector<std::string> log;
    int titleSetUps = 0, optionsSetUps = 0;
    int updates = 0, soundUpdates = 0;
    int counterValue = 3;

    // A nested animation: five frames, playing, its last frame logged.
    struct Animation : pf::Clip {
        std::vector<std::string>* log;
        explicit Animation(std::vector<std::string>* l) : pf::Clip(5), log(l) {
            addChild(std::make_unique<pf::Quad>(16, 16, 0x80FF80)).setPosition(-8, -8);
            addFrameScript(5, [this] { log->push_back("animation frame 5"); });
            setTouchable(false);
        }
    };

    TestMenu() {
        setName("testMenu");
        const TextRow& row = Strings::world3(); // six languages, long Latin words with accents (static)
        setFrameLayout(TITLE, [this, rows = &row](pf::Clip& m) {
            m.place("t0", menuText("Torvasse 2", 800, 60, 40), 0, 30);
            m.place("b1", std::make_unique<MenuButton>((*rows)[0], 520, 64, 30), 400, 150);
            m.place("b2", std::make_unique<MenuButton>((*rows)[1], 220, 54), 150, 260);
            m.place("b3", std::make_unique<MenuButton>((*rows)[2], 260, 54), 400, 260);
            m.place("b4", std::make_unique<MenuButton>((*rows)[3], 220, 54), 650, 260);
            m.place("b5", std::make_unique<MenuButton>((*rows)[4], 300, 54), 250, 360);
            m.place("b6", std::make_unique<MenuButton>((*rows)[5], 300, 54), 550, 360);
            m.place("r0", std::make_unique<Animation>(&log), 400, 470).play();
        });
        addFrameScript(TITLE, [this] { setUpTitle(); });
        auto widgets = [this, rows = &row](pf::Clip& m) {
            m.place("t0", menuText("选项 · Options · Opciones · Optionen", 800, 50, 32), 0, 20);
            const float y0 = 110;
            const char* names[] = {"b1", "b2", "b3", "b6", "b7", "b8"};
            for (int i = 0; i < 6; ++i)
                m.place(names[i], std::make_unique<MenuButton>((*rows)[size_t(i)], 280, 50), 170, y0 + 60.0f * float(i));
            m.place("c0", std::make_unique<MenuTick>(true), 360, y0);
            m.place("t1", menuText(Strings::at(Strings::players2()), 180, 40, 22, 0xFFFFFF, pf::HAlign::Left), 390, y0 - 20);
            m.place("c1", std::make_unique<MenuTick>(false), 360, y0 + 60);
            m.place("t2", menuText(Strings::at(Strings::highscore()), 180, 40, 22, 0xFFFFFF, pf::HAlign::Left), 390, y0 + 40);
            m.place("r1", std::make_unique<MenuTrack>(), 560, y0 + 120);
            m.place("s0", std::make_unique<MenuKnob>(), 560, y0 + 120);
            m.place("b4", std::make_unique<MenuButton>("<", 44, 44), 560, y0 + 190);
            m.place("s1", std::make_unique<MenuButton>("3", 110, 48), 650, y0 + 190);
            m.place("b5", std::make_unique<MenuButton>(">", 44, 44), 740, y0 + 190);
            const char* cells[] = {"d0", "d1", "d2"};
            for (int i = 0; i < 3; ++i)
                m.place(cells[i], std::make_unique<MenuCell>(std::string("Item ") + char('A' + i), 110, 80),
                        420 + 125.0f * float(i), y0 + 260);
            m.place("b0", std::make_unique<MenuButton>(Strings::at(Strings::level()), 200, 50), 620, 540);
        };
        setFrameLayout(OPTIONS, widgets);
        setFrameLayout(PAUSE, widgets);
        addFrameScript(OPTIONS, [this] { setUpWidgets(); });
        addFrameScript(PAUSE, [this] { setUpWidgets(); });
        createSelector();
    }

    void updateOptions() override { ++updates; }
    void updateSoundOptions() override { ++soundUpdates; }

    MenuWidget::Callback logs(const std::string& what) {
        return [this, what](pf::Clip& e) { log.push_back(what + " " + e.name()); };
    }

    void setUpTitle() {
        ++titleSetUps;
        backButton = "";
        buttonArray = {{"b1", "b1", "b1", "b1"}, {"b2", "b3", "b3", "b4"}, {"b5", "b5", "b6", "b6"}};
        for (const char* b : {"b1", "b2", "b3", "b4", "b5", "b6"})
            buttonize(clipElement(b), logs("action"), logs("hover"), logs("out"));
        selectX = selectXmain;
        selectY = selectYmain;
        moveSelector(true);
    }

    void setUpWidgets() {
        ++optionsSetUps;
        backButton = "b0";
        buttonArray = {{"b1", "b1", "c0", "c0"}, {"b2", "b2", "c1", "c1"}, {"b3", "b3", "s0", "s0"},
                       {"b6", "b6", "s1", "s1"}, {"b7", "d0", "d1", "d2"}, {"b8", "b0", "b0", "b0"}};
        for (const char* b : {"b0", "b1", "b2", "b3", "b6", "b7", "b8"})
            buttonize(clipElement(b), logs("action"), logs("hover"), logs("out"));
        for (const char* c : {"c0", "c1"})
            buttonize(
                clipElement(c),
                [this](pf::Clip& tick) {
                    tick.gotoAndStop(tick.currentFrame() == MenuTick::ON ? "off" : "on");
                    log.push_back("tick " + tick.name());
                },
                nullptr, nullptr, true);
        for (const char* d : {"d0", "d1", "d2"})
            buttonize(clipElement(d), logs("action"), nullptr, nullptr, true);
        sliderize(clipElement("s0"), "music");
        if (pf::Clip* knob = clipElement("s0")) knob->setX(widget(*knob).oX + float(Options::music) * SLIDER_LENGTH);
        auto step = [this](int by) {
            return [this, by](pf::Clip&) {
                counterValue += by;
                log.push_back("counter " + std::to_string(counterValue));
                if (auto* counter = elementAs<MenuButton>("s1")) counter->setLabel(std::to_string(counterValue));
            };
        };
        counterize(clipElement("s1"), step(-1), step(1));
        buttonize(clipElement("b4"), step(-1));
        buttonize(clipElement("b5"), step(1));
        listenForSliderRelease();
        selectX = 0;
        selectY = 0;
        moveSelector(true);
    }
};
