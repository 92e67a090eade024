/*
 * Shows queued notices one at a time: add and update fill queue_, close moves its front into
 * current_, and showCurrent puts that text on screen. An empty current_ means nothing shows, so
 * close serves both to bring up the first notice and to step to the next. Each frame update holds
 * or releases the queue, collects posted notices, keeps the panel on top and turns a key or
 * controller press into a close. The newest panel registers itself in instance, which showing
 * reads.
 */
#include "menus/NoticePanel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/InputActions.h"
#include "menus/MenuWidgets.h"
#include "menus/NoticeText.h"
#include "mobile/PanelArt.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/input/ActionBinder.h"
#include "platform/system/Notices.h"
#include "text/Strings.h"

NoticePanel* NoticePanel::instance = nullptr;

namespace {

constexpr float WINDOW_W = 660, WINDOW_H = 300;
constexpr uint32_t WHITE = 0xFFFFFF, GOLDEN = 0xFFD870;

const std::array<const char*, 6> HEADING = {"提示", "Notice", "Aviso", "Aviso", "Hinweis", "Avis"};
const std::array<const char*, 6> OK = {"确定", "OK", "Aceptar", "OK", "OK", "OK"};

const char* inLanguage(const std::array<const char*, 6>& row) {
    // A language number outside the six columns falls back to 1, English.
    const int c = Strings::language();
    return row[std::size_t(c >= 0 && c < 6 ? c : 1)];
}

pf::TextField& addText(pf::Sprite& parent, float x, float y, float w, float h, float size, uint32_t colour,
                       pf::HAlign align) {
    auto field = std::make_unique<pf::TextField>(w, h, "", pf::BitmapFont::SystemFontName, size, colour);
    field->setHAlign(align);
    field->setPosition(x, y);
    field->setTouchable(false);
    return parent.addChild(std::move(field));
}

// Every press a menu could read as confirm, cancel, pause or skip: the one that closed the notice is used up.
void consumeClosingPress() {
    // The names are the bare word, the word with k and the word with each slot number, such as
    // confirm, confirmk and confirm0. closingPress tests the same ones; pause and skip are used up
    // here but do not close a notice by themselves.
    std::vector<std::string> suffixes = {"", "k"};
    for (int i = 0; i < pf::ActionBinder::SLOTS; ++i) suffixes.push_back(std::to_string(i));
    for (const std::string& s : suffixes)
        for (const char* word : {"confirm", "cancel"}) InputActions::consume(word + s);
    InputActions::consume("pause");
    InputActions::consume("skip");
}

bool closingPress() {
    if (InputActions::active("confirm") || InputActions::active("cancel") || InputActions::active("confirmk") ||
        InputActions::active("cancelk"))
        return true;
    for (int i = 0; i < pf::ActionBinder::SLOTS; ++i)
        if (InputActions::active("confirm" + std::to_string(i)) || InputActions::active("cancel" + std::to_string(i)))
            return true;
    return false;
}

} // namespace

NoticePanel::NoticePanel(float stageWidth, float stageHeight) {
    setName("noticePanel");
    menuart::ensureFonts();
    // A dim over everything beneath, which also takes the pointer presses meant for it.
    mask_ = &addChild(panelart::picture(panelart::Look::Mask, 1, 1));
    auto window = std::make_unique<pf::Sprite>();
    window->addChild(panelart::picture(panelart::Look::Window, WINDOW_W, WINDOW_H));
    heading_ = &addText(*window, 30, 22, WINDOW_W - 60, 40, 26, GOLDEN, pf::HAlign::Center);
    text_ = &addText(*window, 40, 76, WINDOW_W - 80, 140, 18, WHITE, pf::HAlign::Left);
    text_->setVAlign(pf::VAlign::Top);
    text_->setAutoScale(true);
    auto ok = std::make_unique<PanelButton>(160, 48);
    ok->setPosition((WINDOW_W - 160) / 2, WINDOW_H - 72);
    ok->onClick = [this] { close(); };
    ok_ = &window->addChild(std::move(ok));
    okLabel_ = &addText(*ok_, 4, 4, 152, 40, 20, WHITE, pf::HAlign::Center);
    window_ = &addChild(std::move(window));
    layOut(stageWidth, stageHeight);
    setVisible(false);
    instance = this;
}

NoticePanel::~NoticePanel() {
    // An older panel destroyed after a newer one was made leaves the newer one registered.
    if (instance == this) instance = nullptr;
}

bool NoticePanel::showing() { return instance && !instance->current_.empty(); }

void NoticePanel::layOut(float stageWidth, float stageHeight) {
    // The dim reaches past the stage on every side, whatever letterbox the window adds.
    mask_->setPosition(-200, -200);
    // The mask picture is made 1 by 1, so its scale is its size: a stage 800 wide gives 1200,
    // reaching from -200 to 1000.
    mask_->setScaleX(stageWidth + 400);
    mask_->setScaleY(stageHeight + 400);
    window_->setPosition((stageWidth - WINDOW_W) / 2, (stageHeight - WINDOW_H) / 2);
}

void NoticePanel::add(const std::string& english) {
    if (english.empty() || english == current_ || std::find(queue_.begin(), queue_.end(), english) != queue_.end())
        return;
    queue_.push_back(english);
    // With nothing up, close takes the notice just queued and shows it; while held, the notice
    // waits for update.
    if (current_.empty() && !held_) close();
}

void NoticePanel::update(bool mayShow) {
    if (!mayShow && !current_.empty()) {
        // Goes back to the front, so it is the first to show once that is allowed again; emptying
        // current_ here also makes showing() false.
        queue_.push_front(std::exchange(current_, {}));
        setVisible(false);
    }
    held_ = !mayShow;
    // A press that was already down when the notice came up closes it only once pressed again.
    const bool wasShowing = showing();
    // The notices about the saved data; the others are the log's.
    for (std::string& text : pf::Notices::take(NoticeText::known)) add(text);
    if (!held_ && current_.empty() && !queue_.empty()) close();
    if (!showing()) return;
    if (auto* p = parent()) p->setChildIndex(*this, p->numChildren() - 1);
    // A notice that came up during this call only uses up this frame's presses; otherwise the
    // press that led here could close it unread.
    if (!wasShowing) {
        consumeClosingPress();
        return;
    }
    if (closingPress()) {
        consumeClosingPress();
        close();
    }
}

void NoticePanel::close() {
    if (queue_.empty()) {
        current_.clear();
        setVisible(false);
        return;
    }
    current_ = queue_.front();
    queue_.pop_front();
    showCurrent();
}

void NoticePanel::showCurrent() {
    // The language is read anew for each notice, while current_ stays English so that add can
    // compare texts.
    heading_->setText(inLanguage(HEADING));
    okLabel_->setText(inLanguage(OK));
    text_->setText(NoticeText::local(current_));
    setVisible(true);
    // Above whatever joined its parent since.
    if (auto* p = parent()) p->setChildIndex(*this, p->numChildren() - 1);
}
