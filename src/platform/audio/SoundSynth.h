#pragma once
// The placeholder sound of every bank id, synthesised. What a sound is played for decides its character
// (waveform, pitch contour, envelope, length, loudness), so that the events of play are told apart by ear;
// within one kind of event the id varies it.
#include <cstdint>
#include <vector>

namespace pf {

class SoundSynth {
public:
    // What the game plays a sound for.
    enum class Kind {
        Graze,
        PickUp,
        PlayerHit, // the warning when a player is hit, the lost heart, and the blow that goes with them
        PlayerShot,
        Bomb,
        FoeHit,
        FoeDeath,
        FoeAttack, // a foe's volley, and any id no event names
        MenuConfirm,
        MenuCancel,
        MenuCursor, // counters, sliders, steps and the results' counting tick
        Chime,      // rewards, gauges, beeps and jingles outside play's events
    };

    static Kind kindOf(int id);
    // Mono samples at Audio::RATE.
    static std::vector<int16_t> render(int id);
};

} // namespace pf
