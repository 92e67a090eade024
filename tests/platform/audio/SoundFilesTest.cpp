// Files dropped into the sound and music folders play in place of the placeholders; a tick asked for
// every frame plays one copy at a time.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace fs = std::filesystem;

namespace {

void writeWav(const fs::path& path, size_t samples) {
    std::ofstream o(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    o.write("RIFF", 4);
    u32(uint32_t(36 + samples * 2));
    o.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    o.write("data", 4);
    u32(uint32_t(samples * 2));
    for (size_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(i % 100 * 200 - 10000)));
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("torvasse2-sounds-" + std::to_string(::getpid()));
        fs::create_directories(dir / "sounds");
        fs::create_directories(dir / "music");
        ASSERT_TRUE(pf::Audio::open()); // the dummy driver stands in for a sound card
    }
    void TearDown() override {
        pf::SoundBank::reset();
        pf::MusicChannel::reset();
        pf::MusicChannel::setFolder("");
        pf::Audio::close();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SoundFiles, AFileNamedAfterAnIdOrAKeyReplacesItsPlaceholder) {
    writeWav(dir / "sounds" / "12.wav", 4000);
    writeWav(dir / "sounds" / "318.wav", 4000);
    std::ofstream(dir / "sounds" / "9.ogg") << "not a sound at all";
    pf::SoundBank::create((dir / "sounds").string());
    EXPECT_TRUE(pf::SoundBank::fromFile(12));
    EXPECT_TRUE(pf::SoundBank::fromFile(318));
    EXPECT_FALSE(pf::SoundBank::fromFile(9)); // unreadable: the placeholder plays
    EXPECT_FALSE(pf::SoundBank::fromFile(14));
    EXPECT_TRUE(pf::SoundBank::play(12));
    EXPECT_TRUE(pf::SoundBank::play(9));

    writeWav(dir / "music" / "SeaTheme.wav", 22050);
    pf::MusicChannel::setFolder((dir / "music").string());
    ASSERT_TRUE(pf::MusicChannel::start("SeaTheme", 999));
    EXPECT_TRUE(pf::MusicChannel::fromFile());
    ASSERT_TRUE(pf::MusicChannel::start("ForestTheme", 999));
    EXPECT_FALSE(pf::MusicChannel::fromFile());
    EXPECT_EQ(pf::MusicChannel::current(), "ForestTheme");
}

// The results screen asks for its counting tick every frame: one copy sounds, however often it is asked.
TEST_F(SoundFiles, ACountingTickPlaysOneCopyAtATime) {
    pf::SoundBank::create();
    const int tick = 291, shot = 61;
    ASSERT_TRUE(pf::SoundBank::singleVoice(tick));
    ASSERT_FALSE(pf::SoundBank::singleVoice(shot));
    for (int frame = 0; frame < 6; ++frame) {
        pf::SoundBank::beginFrame();
        pf::SoundBank::play(tick);
    }
    EXPECT_LE(Mix_Playing(-1), 1);
    for (int frame = 0; frame < 3; ++frame) {
        pf::SoundBank::beginFrame();
        pf::SoundBank::play(shot);
    }
    EXPECT_GE(Mix_Playing(-1), 3); // other sounds overlap as before
}

} // namespace
