// The panel clip's frames as the editor would have drawn them: one container per panel, placed on that
// panel's frame only, then the process mask and the popup above every frame.
#include <array>

#include "menus/MenuWidgets.h"
#include "mobile/PanelArt.h"
#include "mobile/VerifyPanels.h"
#include "platform/display/BitmapFont.h"

namespace {

using panelart::Look;

// The panels are drawn for a 500 x 350 area: at 1.6 times from (140, 40) they fill the launcher below its
// title, at 1 time they stand in the menus' top left.
constexpr uint32_t WHITE = 0xFFFFFF, GOLDEN = 0xFFD870, INK = 0x1A2040;

// The parent takes ownership and the returned reference stays valid as long as the parent keeps
// the field. Touch is off by default so that taps reach whatever lies under the text; callers that
// need typing or links switch it back on. Captions that never change are given an empty name, as
// nothing looks them up.
pf::TextField& addText(pf::Sprite& parent, const std::string& name, float x, float y, float w, float h, float size,
                       uint32_t colour = WHITE, pf::HAlign align = pf::HAlign::Center, const std::string& text = "") {
    auto field = std::make_unique<pf::TextField>(w, h, text, pf::BitmapFont::SystemFontName, size, colour);
    field->setName(name);
    field->setHAlign(align);
    field->setPosition(x, y);
    field->setTouchable(false);
    return parent.addChild(std::move(field));
}

// Later children are drawn over earlier ones, so a panel adds its background picture first and its
// texts and buttons after it.
pf::Image& addPicture(pf::Sprite& parent, Look look, float x, float y, float w, float h) {
    auto picture = panelart::picture(look, w, h);
    picture->setPosition(x, y);
    return parent.addChild(std::move(picture));
}

// The reference returned lets a caller hang a caption on the button as its child, as the blank
// panel does, while the parent owns the button.
PanelButton& addButton(pf::Sprite& parent, const std::string& name, float x, float y, float w, float h,
                       bool close = false) {
    auto button = std::make_unique<PanelButton>(w, h, close);
    button->setName(name);
    button->setPosition(x, y);
    return parent.addChild(std::move(button));
}

// A button with its label over it as a separate text (the label takes no pointer input).
void addLabelledButton(pf::Sprite& parent, const std::string& buttonName, const std::string& labelName, float x,
                       float y, float w, float h, const std::string& label = "") {
    addButton(parent, buttonName, x, y, w, h);
    // The label is inset by 4 at the sides and 2 above and below: a 120 x 44 button at (55, 272)
    // gets a 112 x 40 label at (59, 274). It is added after the button so that it is drawn on top.
    addText(parent, labelName, x + 4, y + 2, w - 8, h - 4, 18, WHITE, pf::HAlign::Center, label).setAutoScale(true);
}

// A typed field on a light box.
pf::TextField& addInput(pf::Sprite& parent, const std::string& name, float x, float y, float w, float h,
                        bool password = false) {
    // The box has to come before the text or it would cover what is typed. A 320 x 40 box at (90,
    // 200) holds a 304 x 36 field at (98, 202).
    addPicture(parent, Look::Field, x, y, w, h);
    pf::TextField& field = addText(parent, name, x + 8, y + 2, w - 16, h - 4, 18, INK, pf::HAlign::Left);
    field.setInput(true);
    // addText switched touch off, and a field that cannot be touched could not be picked for
    // typing.
    field.setTouchable(true);
    field.setDisplayAsPassword(password);
    return field;
}

// A clip that a tap on runs its own handler (window and time-panel backgrounds).
pf::Clip& addBackground(pf::Sprite& parent, const std::string& name, Look look, float x, float y, float w, float h) {
    auto clip = std::make_unique<pf::Clip>();
    clip->setName(name);
    clip->setPosition(x, y);
    // The picture sits at the clip's own origin, so moving the clip moves the picture too. The
    // scroll bar relies on this: scrollWindowTo changes only the clip's y.
    clip->addChild(panelart::picture(look, w, h));
    clip->setTouchGroup(true);
    clip->stop();
    return parent.addChild(std::move(clip));
}

// The age-rating window of the own-server panels: hidden until its button is pressed.
void addAgeTipWindow(pf::Sprite& panel) {
    // Positions inside the window count from its corner: the close button at (400, 8) lands at
    // (430, 33) on the panel. Its text and button are found through the second level of
    // panelChild's search.
    auto window = std::make_unique<pf::Sprite>();
    window->setName("age_tip_window");
    window->addChild(panelart::picture(Look::Notice, 440, 300));
    window->setPosition(30, 25);
    addText(*window, "text_age_tip", 20, 20, 400, 260, 15, WHITE, pf::HAlign::Left).setVAlign(pf::VAlign::Top);
    addButton(*window, "button_close_age_tip", 400, 8, 32, 32, true);
    window->setVisible(false);
    // Added at the end of the panel's build, so the open window covers the input fields and
    // buttons below it.
    panel.addChild(std::move(window));
}

// Call this first when building an account panel, because it draws the window background. The
// login and register panels share these child names, which works because a lookup names the panel
// before the child; resetAgeTipWindow gives the buttons their handlers.
void addAccountPanelCommon(pf::Sprite& panel, const std::string& title) {
    addPicture(panel, Look::Window, 20, 15, 460, 320);
    addText(panel, "", 40, 25, 420, 36, 22, GOLDEN, pf::HAlign::Center, title);
    addButton(panel, "button_quit", 436, 22, 36, 36, true);
    addButton(panel, "button_age_tip", 36, 292, 96, 32);
    addText(panel, "", 40, 294, 88, 28, 15, WHITE, pf::HAlign::Center, "适龄提示");
}

} // namespace

// The constructor calls this before anything else, since every later lookup goes through the
// panels_ map filled here.
void VerifyPanels::build() {
    menuart::ensureFonts();
    // Position in this list decides the frame number, from 1 for the health notice to 12 for the
    // register panel. The size must match the entries: a spare slot would hold a null pointer,
    // which the loop dereferences.
    const std::array<const std::string*, 12> labels{
        &Lable_health_game_announcement, &Lable_logo_panel,          &Lable_mask_panel,  &Lable_blank_panel,
        &Lable_window_panel,             &Lable_input_panel,         &Lable_time_panel,  &Lable_tip_panel,
        &Lable_healthy_alert_panel,      &Lable_loading_file_panel, &Lable_login_panel, &Lable_regist_panel};
    setTotalFrames(int(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i) {
        // Frames count from 1 while the array counts from 0.
        const int frame = int(i) + 1;
        addFrameLabel(*labels[i], frame);
        auto panel = std::make_unique<pf::Sprite>();
        panel->setName(*labels[i]);
        // First and last frame are the same, so the container shows on that one frame. The map
        // holds a plain pointer while the clip owns the sprite, and so a panel can be filled
        // whichever frame is current.
        panels_[*labels[i]] = &addFrameChild(std::move(panel), frame, frame);
    }

    {
        // Only labels from the list above may be used with the square brackets here; any other
        // would insert a null pointer and dereference it.
        pf::Sprite& p = *panels_[Lable_health_game_announcement];
        addPicture(p, Look::Notice, 20, 15, 460, 320);
        addText(p, "", 40, 40, 420, 44, 28, GOLDEN, pf::HAlign::Center, "健康游戏忠告");
        addText(p, "", 60, 100, 380, 200, 21, WHITE, pf::HAlign::Center,
                "抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。\n"
                "合理安排时间，享受健康生活。");
    }
    {
        pf::Sprite& p = *panels_[Lable_logo_panel];
        addPicture(p, Look::Logo, 100, 90, 300, 170);
        addText(p, "", 110, 120, 280, 70, 44, GOLDEN, pf::HAlign::Center, "TORVASSE 2");
        addText(p, "", 110, 195, 280, 36, 18, WHITE, pf::HAlign::Center, "弹幕飞行射击");
    }
    {
        // Blocks every tap beneath it.
        pf::Sprite& p = *panels_[Lable_mask_panel];
        // Reaches far past the 500 x 350 area on each side. At 1.6 times from (140, 40) it covers
        // x from -180 to 2060 and y from -120 to 1320.
        addPicture(p, Look::Dim, -200, -100, 1400, 900);
    }
    {
        pf::Sprite& p = *panels_[Lable_blank_panel];
        // These names must match the rows in openBlankPanel, which decides which of the buttons
        // are active and what they do.
        const std::array<std::pair<const char*, const char*>, 3> buttons{
            {{"button_antiAddiction", "防沉迷"}, {"button_logout", "注销"}, {"button_upload", "上传存档"}}};
        float y = 10;
        for (const auto& [name, label] : buttons) {
            PanelButton& b = addButton(p, name, 400, y, 90, 36);
            // Here the caption is a child of the button, placed from the button's corner, so
            // openBlankPanel has only the button to deal with.
            addText(b, "", 4, 2, 82, 32, 16, WHITE, pf::HAlign::Center, label).setAutoScale(true);
            // Height 36 plus a gap of 8 puts the three buttons at y 10, 54 and 98.
            y += 44;
        }
    }
    {
        pf::Sprite& p = *panels_[Lable_window_panel];
        addBackground(p, "window_background", Look::Window, 20, 15, 460, 320);
        addText(p, "window_title", 40, 26, 420, 36, 22, GOLDEN);
        pf::TextField& area = addText(p, "window_textArea", 46, 70, 404, 190, 17, WHITE, pf::HAlign::Left);
        area.setVAlign(pf::VAlign::Top);
        // A long notice shrinks a little to the box, then scrolls: the bar beside it drags it along.
        area.setAutoScale(true);
        // Shrinking starts from the field's size of 17 and stops at 12.
        area.setMinFontSize(12);
        area.setScrollable(true);
        // Links in the notice need taps, which addText had turned off.
        area.setTouchable(true);
        // Track and bar share a centre line at x 462: the track runs from 458 to 466, the bar from
        // 456 to 468.
        addPicture(p, Look::Field, 458, 70, 8, 190).setName("slider_bg");
        addBackground(p, "slider_bar", Look::Bubble, 456, VerifyPanels::SCROLL_BAR_TOP, 12, 40);
        // The buttons start at x 55, 190 and 325. Names end in the index, as in window_button0 and
        // window_label0, and setButton puts the same names together, so both places must change
        // together.
        for (int i = 0; i < 3; ++i)
            addLabelledButton(p, "window_button" + std::to_string(i), "window_label" + std::to_string(i), 55 + i * 135.f,
                              272, 120, 44);
    }
    {
        pf::Sprite& p = *panels_[Lable_input_panel];
        addPicture(p, Look::Window, 20, 15, 460, 320).setName("input_background");
        addText(p, "input_title", 40, 26, 420, 36, 22, GOLDEN);
        addText(p, "input_message", 50, 72, 400, 110, 17, WHITE, pf::HAlign::Left).setVAlign(pf::VAlign::Top);
        addInput(p, "input_text", 90, 200, 320, 40);
        // Same grid as the window panel, with the prefix input_ that setButton uses for this
        // panel.
        for (int i = 0; i < 3; ++i)
            addLabelledButton(p, "input_button" + std::to_string(i), "input_label" + std::to_string(i), 55 + i * 135.f,
                              272, 120, 44);
    }
    {
        pf::Sprite& p = *panels_[Lable_time_panel];
        // A clip and not a plain picture, because openTimePanel hangs its click handler on it. The
        // two texts above it take no touch, so a tap on them still reaches the background.
        addBackground(p, "panel_bg", Look::Notice, 100, 110, 300, 130);
        addText(p, "time_text_title", 110, 122, 280, 34, 20, GOLDEN);
        addText(p, "time_text_content", 110, 162, 280, 64, 17);
    }
    {
        pf::Sprite& p = *panels_[Lable_tip_panel];
        addPicture(p, Look::Window, 60, 60, 380, 230);
        addText(p, "title_text", 70, 72, 360, 34, 20, GOLDEN);
        addText(p, "tip_text", 80, 114, 340, 100, 17);
        addButton(p, "tip_button_confirm", 190, 230, 120, 44);
        // Unlike the fixed captions this one has a name, since openTipPanel sets it on each
        // opening. The alert panel uses the same name without a clash, as lookups are made per
        // panel.
        addText(p, "button_text", 194, 232, 112, 40, 18);
    }
    {
        pf::Sprite& p = *panels_[Lable_healthy_alert_panel];
        addPicture(p, Look::Window, 60, 60, 380, 230);
        addText(p, "healthy_text", 80, 80, 340, 134, 17);
        addButton(p, "healthy_button_confirm", 190, 230, 120, 44);
        addText(p, "button_text", 194, 232, 112, 40, 18);
    }
    {
        pf::Sprite& p = *panels_[Lable_loading_file_panel];
        addPicture(p, Look::Dim, -200, -100, 1400, 900);
        addPicture(p, Look::Notice, 130, 140, 240, 70);
        addText(p, "", 140, 150, 220, 50, 20, WHITE, pf::HAlign::Center, "正在读取存档...");
    }
    {
        pf::Sprite& p = *panels_[Lable_login_panel];
        addAccountPanelCommon(p, "账号登录");
        addText(p, "", 60, 90, 80, 40, 18, WHITE, pf::HAlign::Right, "账号");
        addInput(p, "login_input_account", 150, 90, 270, 40);
        addText(p, "", 60, 150, 80, 40, 18, WHITE, pf::HAlign::Right, "密码");
        addInput(p, "login_input_password", 150, 150, 270, 40, true);
        // The label name is empty because the caption is set here once and stays.
        addLabelledButton(p, "login_button_regist_new", "", 110, 220, 120, 44, "注册");
        addLabelledButton(p, "login_button_confirm", "", 270, 220, 120, 44, "登录");
        addAgeTipWindow(p);
    }
    {
        pf::Sprite& p = *panels_[Lable_regist_panel];
        addAccountPanelCommon(p, "账号注册");
        // openRegistPanel and executeRegistConfirm look the fields up by these names.
        const std::array<std::pair<const char*, const char*>, 4> rows{{{"regist_input_account", "账号"},
                                                                       {"regist_input_password", "密码"},
                                                                       {"regist_input_name", "姓名"},
                                                                       {"regist_input_cid", "身份证号"}}};
        float y = 70;
        for (const auto& [name, label] : rows) {
            addText(p, "", 40, y, 110, 36, 17, WHITE, pf::HAlign::Right, label);
            // Turning the name into a std::string compares its characters; comparing two char
            // pointers would only compare addresses. The password row alone is masked.
            addInput(p, name, 160, y, 260, 36, std::string(name) == "regist_input_password");
            // Rows stand at y 70, 116, 162 and 208, so the last one ends at 244, above the buttons
            // at 258.
            y += 46;
        }
        addLabelledButton(p, "regist_button_return_login", "", 150, 258, 100, 40, "返回");
        addLabelledButton(p, "regist_button_confirm", "", 270, 258, 100, 40, "注册");
        addAgeTipWindow(p);
    }
    {
        // The own-server mode's real-name notice opens over the health notice, on its frame.
        pf::Sprite& p = *panels_[Lable_health_game_announcement];
        // Built after the notice's own picture and texts so that it lies over them. Its button is
        // simply named "button" and is reached through panelChild's second level.
        auto window = std::make_unique<pf::Sprite>();
        window->setName("realname_registration_window");
        window->setPosition(60, 60);
        window->addChild(panelart::picture(Look::Notice, 380, 230));
        addText(*window, "text_realname_tip", 20, 20, 340, 140, 17);
        PanelButton& ok = addButton(*window, "button", 130, 170, 120, 44);
        addText(ok, "", 4, 2, 112, 40, 18, WHITE, pf::HAlign::Center, "确认");
        // Stays hidden until showRealNameRegistrationTip fills in the text and shows it.
        window->setVisible(false);
        p.addChild(std::move(window));
    }

    // Above every panel: the process mask, then the popup.
    auto mask = std::make_unique<pf::Sprite>();
    mask->setName("process");
    mask->addChild(panelart::picture(Look::Mask, 1400, 900)).setPosition(-200, -100);
    mask->addChild(panelart::picture(Look::Notice, 300, 70)).setPosition(100, 140);
    addText(*mask, "process_text", 110, 150, 280, 50, 20);
    mask->setVisible(false);
    // Visibility and touch are switched together, here and in showProcess, so the hidden mask
    // takes no taps.
    mask->setTouchable(false);
    // Added with addChild and not addFrameChild, so it belongs to no single panel and is there on
    // every frame.
    addChild(std::move(mask));

    auto popup = std::make_unique<pf::Sprite>();
    popup->setName("popup_panel");
    popup->setPosition(30, 290);
    popup->addChild(panelart::picture(Look::Bubble, 440, 44));
    // Starts at the one-line position; openPopupPanel moves and resizes the text when a message
    // wraps.
    addText(*popup, "popup_text", 18, float(oneLineY), 300, 29, 15, WHITE, pf::HAlign::Left);
    addText(*popup, "popup_link", 322, 7.5f, 72, 29, 15, GOLDEN);
    auto linkButton = std::make_unique<PanelButton>(72, 29);
    linkButton->setName("popup_button_link");
    linkButton->setPosition(322, 7.5f);
    // The button covers exactly the link text's rectangle and takes the taps for it, nearly
    // transparent so that the text shows through.
    linkButton->setAlpha(0.01f);
    popup->addChild(std::move(linkButton));
    addButton(*popup, "popup_button_close", 402, 6, 32, 32, true);
    // The popup is still visible at this point; the constructor's closePopupPanel call hides it
    // and switches its buttons off.
    addChild(std::move(popup));
}
