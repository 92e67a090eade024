#pragma once
// Screen effects: shake and flashes.
class Effects {
public:
    static void init() { initialised = true; }
    static void update() { ++updates; }
    static inline bool initialised = false;
    static inline int updates = 0;
};
