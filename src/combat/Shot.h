#pragma once
// A player shot. Pooled like bullets: the shot in table slot i lives in pool object i, so a shot costs no
// allocation and the level's walk goes through memory in order. A shot finds the first free slot from
// the level's moving index; with every slot taken it is refused (an inert shot comes back).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "combat/Bullets.h"
#include "core/Entity.h"
#include "platform/display/Image.h"
#include "platform/tween/Callback.h"

class Player;
class Shot;

using ShotBehavior = void (*)(Shot&, BehaviorParams&);
using ShotHook = pf::InplaceFunction<void(Shot&), 32>;

class Shot : public Entity {
public:
    static constexpr std::size_t SLOTS = 1000;

    static inline double originX = 0;
    static inline double originY = 0;
    static void setOrigin(double x, double y) {
        originX = x;
        originY = y;
    }
    // The constructor: a shot at the origin. `player` may be null (some weapons own their shots).
    // Returns an inert shot, in no table and never updated, when every slot is taken or no level runs.
    static Shot& create(double angle, double speed, const ProjectileType& type, Player* player,
                        ShotBehavior behavior = nullptr, const BehaviorParams& params = {});
    static Shot& pooled(std::size_t slot);
    // Tears down every shot of the running level (level end).
    static void killAllShots();
    static void reset(); // tests only

    ~Shot() override;

    double speedX = 0, speedY = 0;
    double age = 0;
    double radius = 0;
    double damage = 2;
    double rotationSpeed = 0;
    int limitX = 0, limitY = 0, limitX2 = 0, limitY2 = 0;
    bool pulsate = false;
    bool dontHit = false; // piercing: a hit hands over to the behaviour instead of spending the shot
    ShotBehavior behavior = nullptr;
    double speed = 0;
    double angle = 0;
    int tempNum = 0;
    BehaviorParams params;
    Player* player = nullptr;
    std::string_view spark;
    double sparkScale = 1;
    const ProjectileType* type = nullptr;
    int index = -1;
    ShotHook onDeathFunction;

    bool inert() const { return index < 0; }
    std::uint32_t serial() const { return serial_; }
    pf::Image& image() { return image_; }

    void update() override;
    void hitFoes();
    void hitAnimation();
    void kill() override;

private:
    Shot();
    void spawn(std::size_t slot, double angle, double speed, const ProjectileType& type, Player* player,
               ShotBehavior behavior, const BehaviorParams& params);
    void clearState();
    static Shot& inertShot();

    static inline std::unique_ptr<Shot[]> pool_;
    pf::Image image_;
    std::uint32_t serial_ = 0;
};
