#pragma once
// The wave spawner library. The core reads only the next-spawn firing switch.
class Waves {
public:
    // While false every foe built never starts firing.
    static inline bool shooting = true;
};
