#include "menus/EditorClips.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "platform/display/Quad.h"
#include "platform/storage/LocalStore.h"

// ---- splash ----

Zarnintro12fps_312::Zarnintro12fps_312() : pf::Clip(FRAMES) {
    setName("intro");
    addChild(std::make_unique<pf::Quad>(800.f, 600.f, 0x101018));
    auto text = menuText("TORVASSE 2", 800, 80, 56, menuart::GOLD);
    text->setY(240);
    text_ = &addChild(std::move(text));
    bar_ = &addChild(std::make_unique<pf::Quad>(4.f, 6.f, 0xFFD040));
    bar_->setPosition(100, 360);
    addFrameScript(RELEASE_FRAME, [this] {
        if (auto* menu = dynamic_cast<pf::Clip*>(parent())) menu->play();
    });
    addFrameScript(FRAMES, [this] { stop(); });
    play();
}

void Zarnintro12fps_312::onFrameEntered(int frame) {
    // The words fade in while the bar runs across.
    text_->setAlpha(std::min(1.f, float(frame) / 60.f));
    bar_->setWidth(std::max(4.f, 600.f * float(frame) / float(FRAMES)));
}

// ---- loading ----

Symbol136_58::Symbol136_58(std::function<void()> init2, std::function<void()> init3) : pf::Clip(FRAMES) {
    setName("loadingText1");
    auto text = menuText("LOADING", 300, 40, 24);
    addChild(std::move(text));
    bar_ = &addChild(std::make_unique<pf::Quad>(60.f, 6.f, 0xFFD040));
    bar_->setY(44);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(3, [init2 = std::move(init2)] {
        if (init2) init2();
    });
    addFrameScript(5, [this, init3 = std::move(init3)] {
        stop();
        if (init3) init3();
    });
    refreshFrame();
}

void Symbol136_58::onFrameEntered(int frame) { bar_->setWidth(60.f * float(frame)); }

// ---- title ----

Symbol107_322::Symbol107_322() : pf::Clip(FRAMES) {
    setName("titleAnimation");
    auto logo = std::make_unique<pf::Clip>();
    auto words = menuText("TORVASSE 2", 800, 110, 84, menuart::GOLD);
    logo->addChild(std::move(words));
    logo_ = &addChild(std::move(logo));
    addFrameScript(1, [this] {
        if (Main::introDone || Options::skipIntros) {
            gotoAndPlay(END_JUMP);
            return;
        }
        if (auto* menu = dynamic_cast<BaseMenu*>(parent()); menu && menu->selector)
            menu->selector->setVisible(false);
    });
    addFrameScript(FRAMES, [this] {
        stop();
        Main::introDone = true;
    });
    play();
}

void Symbol107_322::onFrameEntered(int frame) {
    // The logo drops in from above the screen and settles over the first two seconds.
    const float settle = std::min(1.f, float(frame) / 120.f);
    const float eased = 1 - (1 - settle) * (1 - settle);
    logo_->setY(-140.f + (110.f + 140.f) * eased);
    logo_->setAlpha(0.3f + 0.7f * eased);
}

// ---- countdown ----

Symbol112_510::Symbol112_510() : pf::Clip(FRAMES) {
    setName("countdown");
    auto number = menuText("3", 200, 160, 120, menuart::GOLD);
    number->setPosition(300, 200);
    number_ = &addChild(std::move(number));
    addFrameScript(FRAMES, [this] {
        stop();
        if (auto* menu = dynamic_cast<MainMenu*>(parent())) menu->endCountdown();
    });
    play();
}

void Symbol112_510::onFrameEntered(int frame) {
    number_->setText(std::to_string(3 - (frame - 1) * 3 / FRAMES));
}

// ---- storage check ----

Symbol219_54::Symbol219_54() : pf::Clip(2) {
    setName("storageTest");
    auto warning = menuText("Saving is not possible on this device.", 400, 40, 18, 0xFF8080);
    addFrameChild(std::move(warning), 2, 2);
    addFrameScript(1, [this] {
        setPointerEnabled(false);
        setPointerChildren(false);
        stop();
        bool kept = false;
        try {
            pf::LocalStore& store = pf::LocalStore::get("test");
            store.data()["derp"] = "testing";
            if (store.flush()) {
                pf::LocalStore& again = pf::LocalStore::get("test");
                const auto it = again.data().find("derp");
                kept = it != again.data().end() && it->is_string() && it->get<std::string>() == "testing";
            }
        } catch (const std::exception&) {
            kept = false;
        }
        if (!kept) gotoAndStop(2);
    });
    refreshFrame();
}
