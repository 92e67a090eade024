// The sound bank rendered and measured: the events of play are told apart, the hit on a player is the
// loudest of them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/Item.h"
#include "menus/BaseMenu.h"
#include "platform/audio/Audio.h"
#include "support/SoundMix.h"

namespace {

// The ids as the game plays them, by the event a player must recognise.
struct Event {
    std::string name;
    std::vector<int> ids;
};

std::vector<Event> eventsOfPlay() {
    return {
        {"graze", {9}},
        {"pick-up",
         {Item::COPPER_COIN.sound, Item::RUPEE_GREEN.sound, Item::DIAMOND.sound, Item::HEART.sound, Item::SHIELD.sound,
          Item::BOMB.sound, Item::STAR.sound}},
        {"player hit", {8, 318}},
        {"player shot", {56, 57, 61, 62, 63, 64, 65, 66, 67, 68, 69, 145, 263, 264, 265, 266, 269, 270, 271, 272}},
        {"bomb", {59, 98, 99, 102, 103, 105, 106, 107, 267, 268, 275, 276, 277, 278, 279, 280}},
        {"foe hit", {4, 6, 19, 20, 22, 24, 25, 52, 75, 87, 89, 116, 148, 168, 176, 298}},
        {"foe death",
         {5, 7, 13, 16, 21, 23, 40, 41, 76, 77, 82, 92, 117, 118, 128, 133, 143, 146, 147, 187, 196, 222, 236, 299}},
        {"menu confirm", {BaseMenu::SOUND_CONFIRM}},
        {"menu cancel", {BaseMenu::SOUND_CANCEL}},
        {"menu cursor", {BaseMenu::SOUND_COUNTER, BaseMenu::SOUND_SLIDER}},
    };
}

class SoundBankMeasured : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SoundBank::create();
        for (int id = pf::SoundBank::FIRST_ID; id <= pf::SoundBank::LAST_ID; ++id)
            features[id] = soundmix::measure(pf::SoundBank::samples(id));
    }
    void TearDown() override { pf::SoundBank::reset(); }
    std::map<int, soundmix::Features> features;
};

// Apart by the largest of the differences in length (steps of half as long again), pitch at the start,
// middle and end (steps of four semitones, twice what the ear needs) and tone against noise: one clear
// difference is enough for the ear, so the largest one decides.
TEST_F(SoundBankMeasured, EveryEventOfPlaySoundsApartFromEveryOther) {
    const auto events = eventsOfPlay();
    for (size_t a = 0; a < events.size(); ++a)
        for (size_t b = a + 1; b < events.size(); ++b)
            for (int x : events[a].ids)
                for (int y : events[b].ids)
                    EXPECT_GE(soundmix::distance(features[x], features[y]), 1.0)
                        << events[a].name << " " << x << " and " << events[b].name << " " << y;
}

// One formula over the id made ids 28 apart twins: same waveform and contour, a few semitones apart.
TEST_F(SoundBankMeasured, IdsTwentyEightApartAreNotTwins) {
    for (int id = pf::SoundBank::FIRST_ID; id + 28 <= pf::SoundBank::LAST_ID; ++id)
        EXPECT_GE(soundmix::distance(features[id], features[id + 28]), 1.0) << id << " and " << id + 28;
}

// Louder than any other sound of play over its loudest tenth of a second, by a margin.
TEST_F(SoundBankMeasured, TheHitOnAPlayerIsTheLoudestSoundOfPlay) {
    auto loudest = [](int id) {
        const auto& pcm = pf::SoundBank::samples(id);
        const size_t w = size_t(0.1 * soundmix::RATE);
        double best = 0;
        for (size_t i = 0; i + w / 4 <= pcm.size(); i += w / 4)
            best = std::max(best, soundmix::rmsOf(pcm, i, std::min(pcm.size(), i + w)) * std::min(1.0, double(pcm.size()) / double(w)));
        return soundmix::db(best / 32768.0);
    };
    for (int hit : {8, 318})
        for (const Event& e : eventsOfPlay()) {
            if (e.name == "player hit") continue;
            for (int id : e.ids) EXPECT_GT(loudest(hit), loudest(id) + 1.5) << hit << " against " << e.name << " " << id;
        }
}

} // namespace
