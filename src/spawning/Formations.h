#pragma once
// The formation clip: frame n is formation n, and on it slot k is marked by up to three points named
// "start"k, "mid"k and "end"k (field pixels). The clip is built once at start-up, rests on frame 1 and is
// never shown; it only stores the markers, read from data/formations.json.
//
// Every foe not told to skip the formation is handed to getSlot while it is built: the current frame (or
// the manual point) decides where it shows, where it flies, how long it stays, where it leaves to and
// whether it may act on the way. All of this is class-level state shared by every level.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Clip.h"

class Foe;

class Formations : public pf::Clip {
public:
    static constexpr int FRAMES = 56;
    static constexpr int MAX_SLOT = 30;
    // Where the slot search wraps back to slot 1 after each selection.
    static constexpr int SPACES = 20;

    static constexpr int MANUAL = 1;
    static constexpr int SPACE_INVADERS_A = 2;
    static constexpr int SPACE_INVADERS_B = 3;
    static constexpr int BIG_SLIME_AND_TANKS = 5;
    static constexpr int WALL_2 = 6;
    static constexpr int WALL_MIX = 7;
    static constexpr int WINGS_A = 8;
    static constexpr int WINGS_B = 9;
    static constexpr int WINGS_C = 10;
    static constexpr int WINGS_D = 11;
    static constexpr int WINGS_E = 12;
    static constexpr int ARROW_A = 13;
    static constexpr int ARROW_B = 14;
    static constexpr int TANK_WALL = 15;
    static constexpr int WINGS_F = 16;
    static constexpr int WALL_AND_TANK = 17;
    static constexpr int WALL_AND_TANKS = 18;
    static constexpr int MINIBOSS_LOW = 19;
    static constexpr int STRAIGHT_DOWN = 20;
    static constexpr int STRAIGHT_DOWN_2 = 21;
    static constexpr int SHOOTING_GALLERY_A = 22;
    static constexpr int SHOOTING_GALLERY_B = 23;
    static constexpr int MINIBOSS = 24;
    static constexpr int MINIBOSS_X2 = 25;
    static constexpr int MINIBOSS_X4 = 26;
    static constexpr int STRAIGHT_DOWN_3 = 27;
    static constexpr int DIAMOND_TIGHT = 28;
    static constexpr int DIAMOND_LOOSE = 29;
    static constexpr int BOSS = 30;
    static constexpr int BOSS_BACKUP_X4 = 31;
    static constexpr int BOSS_BACKUP_X2 = 32;
    static constexpr int MINIBOSS_X2_B = 33;
    static constexpr int SPIKE_BALL = 34;
    static constexpr int SURROUND = 35;
    static constexpr int HEART = 36;
    static constexpr int DIAGONAL_A = 37;
    static constexpr int DIAGONAL_B = 38;
    static constexpr int DIAGONAL_C = 39;
    static constexpr int SKEWED_COLUMNS_A = 40;
    static constexpr int SKEWED_COLUMNS_B = 41;
    static constexpr int MINIBOSS_X2_C = 42;

    // A sway given to foes placed from now on: [speed, distance].
    using Sway = std::array<double, 2>;

    // Builds the clip from the marker table at `path` (the game's data file by default). A missing or
    // broken table leaves every frame empty: foes are then refused, never misplaced.
    explicit Formations(const std::string& path = defaultPath());
    ~Formations() override;
    static std::string defaultPath();
    // Whether the table was read.
    bool loaded() const { return loaded_; }

    // ---- class-level state ----
    static inline std::unique_ptr<Formations> formations;
    static inline int currentFormation = 0;
    static inline int index = 0;
    static inline int spaces = 0;
    static inline double originX = 0, originY = 0;
    static inline bool activeOnEnter = false;
    static inline bool activeOnExit = false;
    static inline std::optional<Sway> swayX, swayY;
    // Level frames counted by update (placement never reads it).
    static inline int age = 0;

    static void setFormation(int n);
    static void setManual(double x, double y);
    // Places a new foe (delay, stay, entry and exit seconds of the game clock). False when there is no
    // slot to put it in: the foe is then refused and must not join the level.
    static bool getSlot(Foe& f, double d, double lifespan, double t1, double t2);
    static void update() { ++age; }
    // Start-up state, and no clip (tests only).
    static void reset();

    // A marker of the shown frame, when it has one.
    struct Point {
        double x = 0, y = 0;
    };
    std::optional<Point> marker(const std::string& name) const;
    std::optional<Point> marker(const char* kind, int slot) const { return marker(kind + std::to_string(slot)); }

protected:
    void onFrameEntered(int frame) override;

private:
    struct Slot {
        std::optional<Point> start, mid, end;
    };
    std::array<std::array<Slot, MAX_SLOT + 1>, FRAMES + 1> table_{};
    bool loaded_ = false;
};
