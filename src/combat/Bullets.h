#pragma once
// The projectile type table (player shots first, then foe bullets) and the stock bullet behaviours.
// Records are constant data; projectiles keep a pointer to the record they were made from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

class Bullet;

struct ProjectileType {
    std::string_view name = {};
    std::string_view graphic = {}; // texture in atlas 4
    double scale = 0;
    double radius = 0; // px
    double spin = 0;   // radians per step
    bool pulsate = false;
    int score = 10;
    int space = 0; // removal margin beyond the field, px
    // Player-shot records only.
    bool shot = false;
    double damage = 0;
    std::string_view spark = {}; // empty: no spark
    double scale2 = 0;
};

// One value of a behaviour's parameter list: a number (flags are 0 or 1), a projectile record or a text
// (a graphic name; the text must outlive the list, as literals do).
class BehaviorParam {
public:
    enum class Kind : std::uint8_t { Number, Type, Text };

    constexpr BehaviorParam() : num_(0) {}
    constexpr BehaviorParam(double v) : num_(v) {}
    constexpr BehaviorParam(int v) : num_(v) {}
    constexpr BehaviorParam(bool v) : num_(v ? 1 : 0) {}
    constexpr BehaviorParam(const ProjectileType& t) : type_(&t), kind_(Kind::Type) {}
    constexpr BehaviorParam(const char* text) : text_(text), kind_(Kind::Text) {}

    Kind kind() const { return kind_; }
    double num() const { return kind_ == Kind::Number ? num_ : 0; }
    bool flag() const { return num() != 0; }
    const ProjectileType* type() const { return kind_ == Kind::Type ? type_ : nullptr; }
    std::string_view text() const {
        return kind_ == Kind::Text && text_ ? std::string_view(text_) : std::string_view();
    }
    // Behaviours that keep state in their own list write numbers back.
    void setNum(double v) {
        num_ = v;
        kind_ = Kind::Number;
    }

private:
    union {
        double num_;
        const ProjectileType* type_;
        const char* text_;
    };
    Kind kind_ = Kind::Number;
};

// A behaviour's parameter list, kept inline in the bullet (no allocation). Reading past its end gives 0,
// so optional trailing flags may be left out.
class BehaviorParams {
public:
    static constexpr std::size_t CAPACITY = 8;

    BehaviorParams() = default;
    BehaviorParams(std::initializer_list<BehaviorParam> values);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const BehaviorParam& operator[](std::size_t k) const { return k < size_ ? values_[k] : none_; }
    double num(std::size_t k) const { return (*this)[k].num(); }
    bool flag(std::size_t k) const { return (*this)[k].flag(); }
    // Writes a number at k (growing the list up to k when needed; ignored past the capacity).
    void setNum(std::size_t k, double v);
    void push(BehaviorParam p);

private:
    static constexpr BehaviorParam none_{};
    // The count before the values: every read checks it, and a behaviour reading its first few values
    // then stays on one cache line.
    std::uint8_t size_ = 0;
    std::array<BehaviorParam, CAPACITY> values_{};
};

// A bullet behaviour: run every frame after the motion step (or on the pattern tick as a second one).
using BulletBehavior = void (*)(Bullet&, BehaviorParams&);

// The index of every record in the table, by the record's name.
enum class ProjectileIndex : std::size_t {
#define PROJECTILE(recordName, ...) recordName,
#include "combat/Projectiles.inc"
#undef PROJECTILE
};

class Bullets {
public:
    // One record a row, in table order (combat/Projectiles.inc): shots 0 to 34, foe bullets 35 to 168.
    static constexpr ProjectileType table[] = {
#define PROJECTILE(recordName, ...) {.name = #recordName __VA_OPT__(, ) __VA_ARGS__},
#include "combat/Projectiles.inc"
#undef PROJECTILE
    };
    static constexpr std::size_t RECORDS = std::size(table);
    // The first foe bullet: the records before it are player shots.
    static constexpr std::size_t SHOT_RECORDS = std::size_t(ProjectileIndex::emptyBullet);

    // Every record by its name: Bullets::whiteDot is the record named "whiteDot".
#define PROJECTILE(recordName, ...)                                                                          \
    static constexpr const ProjectileType& recordName = table[std::size_t(ProjectileIndex::recordName)];
#include "combat/Projectiles.inc"
#undef PROJECTILE

    static_assert(RECORDS == 169 && SHOT_RECORDS == 35);

    static std::span<const ProjectileType> shotRecords() { return {table, SHOT_RECORDS}; }
    static std::span<const ProjectileType> bulletRecords() {
        return {table + SHOT_RECORDS, RECORDS - SHOT_RECORDS};
    }

    // Nothing to set up: the records are constant.
    static void init() {}

    // age mod 5 for the 5-step pulse of pulsing projectiles (a floor instead of fmod: this runs for
    // thousands of bullets a frame and only sizes a picture).
    static double pulsePhase(double age) {
        double r = age - 5.0 * static_cast<double>(static_cast<long long>(age / 5.0));
        if (r < 0) r += 5.0;
        if (r >= 5.0) r -= 5.0;
        return r;
    }

    // Stock behaviours.
    static void orbit(Bullet& b, BehaviorParams& p);
    static void leafBomb(Bullet& b, BehaviorParams& p);
    static void plasmaFire(Bullet& b, BehaviorParams& p);
    static void swordBounce(Bullet& b, BehaviorParams& p);
    static void icicleBounce(Bullet& b, BehaviorParams& p);
    static void slowdown(Bullet& b, BehaviorParams& p);
    static void explode(Bullet& b, BehaviorParams& p);
    static void gravity(Bullet& b, BehaviorParams& p);
    static void chase(Bullet& b, BehaviorParams& p);
    static void doNothing(Bullet& b, BehaviorParams& p);
    static void speedBursts(Bullet& b, BehaviorParams& p);
    // count bullets of the record from the bullet at random angles, speeds 1.5 to 3.5.
    static void bulletExplosion(Bullet& b, int count, const ProjectileType& type);
    static void setXYspeed(Bullet& b);
    static void explode2(Bullet& b, BehaviorParams& p);
    static void explode3(Bullet& b, BehaviorParams& p);
    static void sway(Bullet& b, BehaviorParams& p);
    static void swayY(Bullet& b, BehaviorParams& p);
    static void curve(Bullet& b, BehaviorParams& p);
    static void curveOut(Bullet& b, BehaviorParams& p);
    static void whirlpool(Bullet& b, BehaviorParams& p);
    static void sCurve(Bullet& b, BehaviorParams& p);
    static void splitInTwo(Bullet& b, BehaviorParams& p);
    static void wallBounceOnce(Bullet& b, BehaviorParams& p);
};
