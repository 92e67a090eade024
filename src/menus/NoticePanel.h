#pragma once
// The game's notices in the window: a framed panel over whatever shows (the launcher before the menus,
// the title and the screens after), one notice at a time in the chosen language, each closed by the
// player with its button, Return, Escape or a controller's confirm or cancel. While one shows, the screens
// beneath take no input.
#include <deque>
#include <string>

#include "platform/display/Sprite.h"

namespace pf {
class TextField;
}
class PanelButton;

class NoticePanel : public pf::Sprite {
public:
    // Laid out for a stage of that size, centred on it; shown only while it has a notice.
    NoticePanel(float stageWidth, float stageHeight);
    ~NoticePanel() override;
    NoticePanel(const NoticePanel&) = delete;
    NoticePanel& operator=(const NoticePanel&) = delete;

    // The panel the game shows its notices on, while one exists.
    static NoticePanel* instance;
    // Whether a notice is up (the menus hold their input meanwhile).
    static bool showing();

    // Queues a notice (in English, as the game writes it). One already shown or waiting is not queued again.
    void add(const std::string& english);
    // Once per frame: takes the notices posted since the last frame and lets keys and controllers close the
    // one shown. While `mayShow` is false (a level runs beneath) they only wait, and one shown goes back to
    // the head of the queue.
    void update(bool mayShow = true);
    // Closes the notice shown; the next one waiting takes its place.
    void close();
    // Lays the panel out again for another stage size (the menus' stage once it exists).
    void layOut(float stageWidth, float stageHeight);

    const std::string& current() const { return current_; }
    // What the panel shows: the notice in the chosen language, and its closing button.
    const pf::TextField& text() const { return *text_; }
    PanelButton& okButton() { return *ok_; }
    std::size_t waiting() const { return queue_.size(); }

private:
    void showCurrent();

    std::string current_; // English; empty while nothing shows
    std::deque<std::string> queue_;
    bool held_ = false;
    pf::Sprite* window_ = nullptr;
    pf::DisplayObject* mask_ = nullptr;
    pf::TextField* heading_ = nullptr;
    pf::TextField* text_ = nullptr;
    pf::TextField* okLabel_ = nullptr;
    PanelButton* ok_ = nullptr;
};
