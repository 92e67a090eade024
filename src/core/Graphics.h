#pragma once
// Texture look-ups and borders.
class Graphics {
public:
    static inline double scaleConstant = 1.5;
    static void initBorders() { bordersReady = true; }
    static inline bool bordersReady = false;
};
