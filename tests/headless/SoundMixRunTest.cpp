// A busy level played headless and its sound mixed offline as the mixer mixes it: never over full
// scale, every hit on a player above everything else, the music level with the effects.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/BGM.h"
#include "core/FieldLog.h"
#include "core/Options.h"
#include "headless/GameRun.h"
#include "platform/audio/Audio.h"
#include "platform/system/Clock.h"
#include "support/SoundMix.h"

namespace fs = std::filesystem;

namespace {

struct SoundRecorder : FieldLog {
    std::vector<std::pair<double, int>> asked; // seconds of the frame, id
    void soundAsked(int id, int) override { asked.push_back({pf::Clock::nowMs() / 1000.0, id}); }
};

struct PlayedLevel {
    std::vector<soundmix::Heard> heard; // the last `seconds` of play, once per frame and id as played
    std::string music;
    double soundVolume = 0, musicVolume = 0;
};

// Survival in the forest: every player fires all the time and sways left and right into the bullets;
// nobody dies, so the field stays full to the end. Player 1 bombs now and then.
PlayedLevel playSurvival(int players, double seconds) {
    const fs::path input = fs::temp_directory_path() / ("torvasse2-mix-" + std::to_string(::getpid()) + ".txt");
    const int frames = int((seconds + 10) * 60);
    {
        std::ofstream in(input);
        for (int p = 0; p < players; ++p) in << "1 main" << p << " down\n";
        for (int f = 30; f < frames; f += 40)
            for (int p = 0; p < players; ++p) {
                const char* way = (f / 40 + p) % 4 < 2 ? "left" : "right";
                in << f << " " << way << p << " down\n" << f + 30 << " " << way << p << " up\n";
            }
        for (int f = 600; f < frames; f += 1500) in << f << " bomb0 down\n" << f + 2 << " bomb0 up\n";
    }
    headless::RunnerOptions o;
    o.world = 1;
    o.slot = 7;
    o.players = players;
    const char* cast[] = {"kestor", "imri", "selvine", "zelvia"};
    o.characters.assign(cast, cast + players);
    o.frames = frames;
    o.seed = 5;
    o.inputFile = input.string();
    SoundRecorder recorder;
    FieldLog::listener = &recorder;
    headless::RunHooks hooks;
    hooks.menusUp = [] { Options::infiniteHealth = true; };
    std::string error;
    const int code = headless::runGame(o, error, hooks);
    FieldLog::listener = nullptr;
    fs::remove(input);
    EXPECT_EQ(code, 0) << error;
    PlayedLevel level;
    level.music = BGM::thisSong;
    level.soundVolume = Options::sound;
    level.musicVolume = Options::music;
    if (recorder.asked.empty()) return level;
    const double from = recorder.asked.back().first - seconds;
    std::set<std::pair<long, int>> once; // the bank plays an id once per frame
    for (auto [at, id] : recorder.asked)
        if (at >= from && once.insert({std::lround(at * 1000), id}).second) level.heard.push_back({at - from, id});
    return level;
}

soundmix::Mix mix(const PlayedLevel& level, double seconds, const std::vector<soundmix::Heard>& heard, bool music,
                  bool limited = true) {
    pf::SoundBank::create();
    soundmix::MixSettings s;
    s.soundVolume = level.soundVolume;
    s.musicVolume = level.musicVolume;
    s.limited = limited;
    s.singleVoice = pf::SoundBank::singleVoice;
    s.playsToItsEnd = pf::SoundBank::playsToItsEnd;
    static const std::vector<int16_t> none;
    return soundmix::mixDown(
        heard, seconds, [](int id) -> const std::vector<int16_t>& { return pf::SoundBank::samples(id); },
        music ? pf::MusicChannel::samples(level.music) : none, s);
}

bool isPlayerHit(int id) { return id == 8 || id == 318; }

} // namespace

TEST(SoundMixRun, FourPlayersForThreeMinutesNeverReachFullScaleAndEveryHitStandsOut) {
    const double seconds = 180;
    const PlayedLevel level = playSurvival(4, seconds);
    ASSERT_GT(level.heard.size(), 5000u); // a busy field: shots, hits, deaths, coins, grazes
    const soundmix::Mix all = mix(level, seconds, level.heard, true);
    EXPECT_LT(soundmix::peak(all.out), 1.0);
    EXPECT_EQ(soundmix::clippedShare(all.out), 0.0);

    // Each hit's first fifth of a second over the rest of the mix in that time.
    std::vector<soundmix::Heard> rest;
    for (const auto& h : level.heard)
        if (!isPlayerHit(h.id)) rest.push_back(h);
    const soundmix::Mix others = mix(level, seconds, rest, true);
    int hits = 0;
    for (const auto& h : level.heard) {
        if (!isPlayerHit(h.id)) continue;
        const auto& pcm = pf::SoundBank::samples(h.id);
        const size_t a = size_t(h.at * soundmix::RATE), w = size_t(0.2 * soundmix::RATE);
        if (a + w > others.out.size()) continue;
        const double hit = soundmix::db(soundmix::rmsOf(pcm, 0, w) / 32768.0 * level.soundVolume);
        EXPECT_GT(hit, soundmix::db(soundmix::rms(others.out, a, a + w)) + 3) << "the hit at " << h.at << " s";
        ++hits;
    }
    EXPECT_GT(hits, 10);
}

// The limiter only ever takes level away where the sum would clip: one player's field sounds as loud
// as it does without headroom; and the music sits with the effects, not far under them, for one
// player as for four.
TEST(SoundMixRun, OnePlayerKeepsItsLoudnessAndTheMusicSitsWithTheEffects) {
    const double seconds = 60;
    for (int players : {1, 4}) {
        const PlayedLevel level = playSurvival(players, seconds);
        const soundmix::Mix effects = mix(level, seconds, level.heard, false);
        const soundmix::Mix withMusic = mix(level, seconds, level.heard, true);
        const double fx = soundmix::db(soundmix::rms(effects.out)), music = soundmix::db(soundmix::rms(withMusic.music));
        EXPECT_NEAR(music, fx, 4.5) << players << " players";
        if (players == 1) {
            const soundmix::Mix plain = mix(level, seconds, level.heard, false, false);
            EXPECT_NEAR(fx, soundmix::db(soundmix::rms(plain.out)), 0.5);
        }
    }
}
