#pragma once
// Placeholder pictures drawn with cairo: a small vocabulary of shapes, each drawn bright with a clear
// core and a darker edge, so that stand-in art stays readable in play until real art is dropped in.
#include <cstdint>
#include <string_view>

#include "platform/assets/VectorClip.h"

namespace pf::art {

struct Rgb {
    double r = 1, g = 1, b = 1;
};

enum class Shape {
    // projectiles
    Dot, Ball, Glow, Long, Thorn, Star, Shuriken, Leaf, Crescent, Ring, Square, Rectangle, Triangle, Hexagon,
    Rhombus, Heart, Orbit, Web, Cluster, Snowflake, Icicle, Flower, Sword, Knife, Arrow, Laser, Flame, Note, Carrot,
    Feather, Bolt, Drop, Gem, Coral, Pad, Clover, Wind, RainbowBall, Aim, Spark,
    // effects
    WaveRing, SoftGlow, RainbowGlow, PureDot, Pointer, HitDot,
    // items
    Coin, Rupee, Diamond, BombItem, SwordItem, ShieldItem, StarItem, HeartItem,
    // bars, frames and field furniture
    BarBack, BarFrame, BarFill, GaugeBar, ChargeRing, Shield, SwordGlow, Halo, TargetBox, DangerBox, Platform,
    ShadowPlatform, Scenery,
};

// How a picture is finished, so that a glance tells what may hurt: foe bullets carry a light halo and a
// dark ring around their body (they read on pale and on dark grounds alike); players' shots are rimless,
// translucent glows that never carry that ring.
enum class Finish { Plain, FoeBullet, PlayerShot };

// A frame of `width` x `height` pixels, centred on the clip's origin. `seed` varies details per name
// (point counts, tilt) so that each name keeps its own look from run to run.
ClipFrame shapeFrame(Shape shape, Rgb colour, double width, double height, uint32_t seed = 0,
                     Finish finish = Finish::Plain);

// A tall decorative side panel; `design` (1 to 14) picks pattern and colours, `mirror` draws the right side.
ClipFrame borderFrame(int design, bool mirror, double width, double height);

// Stable hash of a name (FNV-1a).
uint32_t nameSeed(std::string_view name);

} // namespace pf::art
