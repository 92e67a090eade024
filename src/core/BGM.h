#pragma once
// The background music: one track at a time on one channel, changed by a cross-fade that advances once
// per native frame. Class-level state only.
#include <array>
#include <string>

class BGM {
public:
    BGM() = delete;

    static inline const std::string SILENCE = "Silence";
    static inline const std::string MENU = "MenuTheme";
    static inline const std::string FOREST = "ForestTheme";
    static inline const std::string SEA = "SeaTheme";
    static inline const std::string DESERT = "DesertTheme";
    static inline const std::string SNOW = "SnowTheme";
    static inline const std::string SWAMP = "SwampTheme";
    static inline const std::string VOLCANO = "VolcanoTheme";
    static inline const std::string FACTORY = "FactoryTheme";
    static inline const std::string DARKNESS = "DarknessTheme";
    static inline const std::string SKY = "SkyTheme";
    static inline const std::string SPACE = "SpaceTheme";
    static inline const std::string BOSS_1 = "Boss1Theme";
    static inline const std::string BOSS_2 = "Boss2Theme";
    static inline const std::string BOSS_3 = "Boss3Theme";
    static inline const std::string BOSS_4 = "Boss4Theme";
    static inline const std::string BOSS_5 = "Boss5Theme";
    static inline const std::string BOSS_6 = "Boss6Theme";

    // The jukebox order (Boss4 before Boss3) and the titles shown with it.
    static const std::array<std::string, 17> MUSIC_LIST;
    static const std::array<std::string, 17> MUSIC_NAMES;

    static inline double fader = 1;  // volume of the channel's sound transform
    static inline bool fade = false; // true: the track fades in or plays; false: it fades out
    static inline double volume = 0; // fade level
    static inline double maxvol = 1;
    static inline std::string nextSong;
    static inline std::string thisSong = " ";
    static inline bool paus = false;
    static inline int loops = 999;

    static void loop();
    // The second argument is accepted for callers that pass one; it changes nothing.
    static void play(const std::string& key, bool unused = true);
    static void pause();
    static void resume();
    static void stop();

    static void reset();

private:
    static void applyVolume();
};
