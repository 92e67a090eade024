#pragma once
// Music by track key.
#include <string>

class BGM {
public:
    static inline std::string current;
    static inline bool paused = false;
    static inline int loops = 0;

    static void play(const std::string& key);
    static void pause();
    static void resume();
    // One step of the cross-fade, once per native frame.
    static void loop();
};
