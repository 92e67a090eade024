#pragma once
// The little game beside the launcher: eight slimes pop up in fifteen lanes, a press squishes one for a
// point, and the hundredth point wins the slime medal. The score is not kept; the medal is.
#include <array>
#include <memory>
#include <vector>

#include "menus/EditorClips.h"
#include "platform/display/Clip.h"

class Minigame;

// One slime: its frames carry its life, from a random wait through appearing, idling and popping.
class Slimes : public pf::Clip, public SlimeHolder {
public:
    static constexpr int FRAMES = 145;
    // Frames the life cycle runs on.
    static constexpr int INTRO = 2, WAIT_END = 52, APPEAR = 53, TAPPABLE = 58, VOLUME = 59, READY = 61, STAND = 62,
                         LOOP_END = 122, DIE = 123, GONE = 145;

    explicit Slimes(Minigame* owner);
    int monster() const override { return monster_; }
    bool ready = false;
    // The pop: plays from "die".
    void splat();
    // The volume of the clip's own sounds (the sound-effect volume).
    void setSoundVolume(double volume) { soundVolume_ = volume; }
    double soundVolume() const { return soundVolume_; }
    // Own sounds played, for the tests: appear and pop.
    int soundsPlayed() const { return soundsPlayed_; }

protected:
    void onFrameEntered(int frame) override;

private:
    void playOwnSound(int which);

    Minigame* owner_;
    int monster_ = 1;
    int pressHandler_ = -1;
    double soundVolume_ = 1;
    int soundsPlayed_ = 0;
    Symbol1mgg_19* look_ = nullptr;
};

class Minigame : public pf::Clip {
public:
    static constexpr int LANES = 15;
    static constexpr int SLIMES = 8;
    static inline Minigame* instance = nullptr;

    Minigame();
    ~Minigame() override;

    int score = 0;
    // Lane by lane, the slime living there or none.
    std::array<Slimes*, LANES> foes{};
    Slimes* foe = nullptr;
    // The score counter.
    scorecounter_52* t = nullptr;

    void init();
    void life();
    void death(Slimes& slime);
    void addScore();
    void sortLayers();
    // Length of the lane list as it grew: one past the highest lane a slime has been given.
    int laneListLength() const { return laneListLength_; }
    int slimeCount() const;

private:
    int laneListLength_ = 0;
    std::vector<std::unique_ptr<pf::DisplayObject>> retired_;
    pf::DisplayObject* derp_ = nullptr;
};
