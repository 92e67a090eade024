#pragma once
// The head-up display of a running level: counters for the run's statistics, icon rows for bombs,
// hearts and diamonds, a face per player on the overlay, the boss bar and the current rank. Field
// coordinates; in widescreen the side panels fill the stage margins left and right of the field.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

namespace pf {
class Image;
class TextField;
} // namespace pf
class Foe;
class MyEmotes;

class HUD : public pf::Sprite {
public:
    static constexpr float staticFontSize = 17;
    static constexpr float staticFontSizeSmall = 15;
    static constexpr float dynamicFontSize = 21;
    static constexpr float dynamicFontSizeSmall = 19;
    static constexpr float underTextGap = 20;
    static constexpr float betweenTextGap = 44;
    static constexpr float bombScale = 0.41f;
    static constexpr float heartScale = 0.4f;
    static constexpr float diamondScale = 0.36f;
    static constexpr int BEEP_SOUND = 243;

    HUD();
    ~HUD() override;

    pf::Sprite* leftSide = nullptr;
    pf::Sprite* rightSide = nullptr;
    pf::Sprite* topSide = nullptr;
    pf::TextField *_hiscore = nullptr, *_score = nullptr, *_kills = nullptr, *_coins = nullptr,
                  *_graze = nullptr, *_wave = nullptr, *_time = nullptr, *_fps = nullptr, *_rank = nullptr;
    pf::TextField *hiscore = nullptr, *score = nullptr, *kills = nullptr, *coins = nullptr, *graze = nullptr,
                  *wave = nullptr, *time = nullptr, *fps = nullptr, *rank = nullptr;
    std::vector<pf::Image*> bombs, hearts, diamonds;
    int highscore = 0;
    int beepCount = 5;
    int fpsCount = 0;
    double fpsTime = 0;
    // The faces live on the overlay, which outlasts the level: held weakly, in case it lets them go.
    std::vector<pf::WeakRef<MyEmotes>> emotes;
    pf::Sprite* bossBar = nullptr;
    pf::Image *bossBar1 = nullptr, *bossBar2 = nullptr, *bossBar3 = nullptr;
    pf::TextField* foePattern = nullptr;
    double bossMaxHP = 0;

    // Never changed from [0, 0]: the screenshot hooks do nothing.
    static inline std::array<double, 2> nextScreenshot{0, 0};
    static inline std::vector<int> screenshots;

    void update();
    void showRank(const std::string& text = {});
    void updateWave(int n);
    void createBossBar();
    void removeBossBar();
    void updateBossBar(double hp, const Foe* boss = nullptr);
    void getDiamond();
    void getBomb();
    void loseBomb();
    void getHeart();
    void loseHeart();
    void playerFace(int slot, const std::string& state);
    // The same state on every player's face.
    void playerFace(const std::string& state);
    void teardownEmotes();
    // Adds a field to its panel (the side panels swapped for left-handed controls).
    pf::TextField& initTextfield(std::unique_ptr<pf::TextField> field, pf::Sprite* panel);

    static int calculateRank();
    // The text a rank shows ("***" .. "F").
    static std::string rankText(int rank);
    static void scheduleScreenshot(double delay = 0, int kind = 5);
    static void takeScreenshot();

private:
    void buildWidescreen();
    void buildSmall();
    pf::TextField& makeField(pf::Sprite* panel, const std::string& text, const std::string& font, float size,
                             float width, float x, float y);
    pf::Image& makeIcon(pf::Sprite* panel, const char* name, float x, float y, float shownScale);
    void addPlayerIcon(int slot);
    // A dark band on `panel` (side panels follow left-handed controls) so labels read over the field
    // and the border's stars; added before the texts it lies behind.
    void addBand(pf::Sprite* panel, float x, float y, float width, float height);
    pf::Sprite* sidePanel(pf::Sprite* panel) const;
    // Grows an icon in to its shown scale, or shrinks it away, on the game clock.
    void animateIcon(std::vector<pf::Image*>& row, int index, float shownScale, bool gain);

    bool widescreen_ = true;
    std::string labelFont_;
};
