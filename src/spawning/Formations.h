#pragma once
// The formation clip: frame n holds the slot markers of formation n.
#include <memory>

class Formations {
public:
    Formations();
    static inline std::unique_ptr<Formations> formations;
    // Level frames since the current formation was chosen.
    static inline int age = 0;

    static void update() { ++age; }
    static void setManual(double x, double y);
    static inline bool manual = false;
    static inline double manualX = 0, manualY = 0;
};
