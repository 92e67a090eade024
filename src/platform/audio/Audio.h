#pragma once
// Sound on SDL2_mixer: the sound bank (short synthesised sounds by id) and one music channel playing
// synthesised tracks by key; files dropped in replace either. Every sound enters the mix with headroom
// and leaves it through a limiter (MixLimiter). Without an audio device everything still keeps its
// state and plays nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MusicSynth.h"

namespace pf {

class Audio {
public:
    // Opens the audio device; false (and silent from then on) when there is none.
    static bool open();
    // Ends the music's compositions, then closes the mixer and the device: before SDL shuts down.
    static void close();
    static bool isOpen();
    // Sample rate of the synthesised sounds and music.
    static constexpr int RATE = 22050;
};

class SoundBank {
public:
    static constexpr int FIRST_ID = 2;
    static constexpr int LAST_ID = 321;

    // Makes the bank ready; each sound is synthesised when it is first needed, so start-up renders
    // none. Safe to call again. With a folder, ID.ogg or ID.wav in it plays in place of that id's
    // placeholder (once a device is open).
    static void create(const std::string& folder = "");
    static bool has(int id);
    // Whether the id plays a file from the folder.
    static bool fromFile(int id);
    // Sounds asked for again and again (a counter, a slider) and the lost heart, which several players
    // lose at once: one copy at a time, a new start stops the one before, so they never pile up.
    static bool singleVoice(int id);
    // Among those, the results' counting tick (which the sliders share): asked for every frame, it is not
    // started again while it still sounds, so it ticks instead of buzzing.
    static bool playsToItsEnd(int id);
    // Plays a sound unless it already played in this native frame (or plays to its end and still
    // sounds); true when it was started (or would have been, without a device).
    static bool play(int id);
    // Copies of the sound playing now (0 without a device).
    static int sounding(int id);
    // A new native frame: every id may play once again.
    static void beginFrame();
    static void setVolume(double volume);
    static double volume();
    // The synthesised samples of a sound (empty for an unknown id).
    static const std::vector<int16_t>& samples(int id);
    static int playsThisFrame();
    static void reset();
};

// A sound a clip carries of its own, outside the numbered bank: made from samples, played on the sound
// channels at a volume of its own (the bank's volume is the channels'; a clip's sound at the same volume
// plays as loud as a bank sound).
class ClipSound {
public:
    explicit ClipSound(std::vector<int16_t> pcm);
    ~ClipSound();
    ClipSound(const ClipSound&) = delete;
    ClipSound& operator=(const ClipSound&) = delete;
    // True when it was started (or would have been, without a device).
    bool play(double volume) const;
    const std::vector<int16_t>& samples() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class MusicChannel {
public:
    // Composed tracks kept ready, together with those being composed.
    static constexpr int KEPT_TRACKS = 3;

    // The keys the channel plays (the game's, handed over as the program starts, before any track plays;
    // reset keeps them), each a synthesised loop of its own, `silent` among them a silent one.
    static void setTracks(std::vector<std::string> keys, std::string silent);
    // How the placeholder of a key sounds (a key without one gets a style from its name).
    static void setStyle(const std::string& key, const MusicSynth::Style& style);
    // KEY.ogg or KEY.wav in this folder plays in place of the placeholder.
    static void setFolder(std::string folder);
    static const std::string& folder();
    // Whether `key` is one of them.
    static bool hasTrack(const std::string& key);
    // Stops what plays and starts the track from the beginning, repeated loops more times. False for an
    // unknown key (nothing plays then). A placeholder not composed yet is composed beside the game and
    // begins once it is done (see update): the call never waits for it.
    static bool start(const std::string& key, int loops);
    // Starts composing a placeholder beside the game, so that its start (after a cross-fade, say) finds it
    // ready. A preparation replaced by another one, or by the start of another track, before its own
    // track starts is dropped.
    static void prepare(const std::string& key);
    // Once a frame: a composition that is done is taken in, and the current track begins if it was
    // waiting for it.
    static void update();
    static void stop();
    static void setVolume(double volume);
    static double volume();
    static const std::string& current(); // empty when stopped
    static int starts();                 // tracks started so far (tests)
    static bool fromFile();              // the current track plays from a file
    static bool playing();               // the current track sounds (not while it is still composed)
    static bool ready(const std::string& key); // composed and kept: its start begins it at once
    // Tracks composed and being composed (a dropped one until its composition ends): never more than
    // KEPT_TRACKS.
    static int tracksHeld();
    // The placeholder's samples (rendered for the asking; playing renders its own).
    static const std::vector<int16_t>& samples(const std::string& key);
    // Drops every track; a composition still running is waited for.
    static void reset();
};

} // namespace pf
