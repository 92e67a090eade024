#pragma once
// The oak miniboss: no tick pattern; it stomps on the "shoot1" and "shoot2" labels of its looping idle.
#include "combat/FoeKit.h"

class MightyOak : public Foe {
public:
    explicit MightyOak(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    // A spray of dots from the foot at (dx, 50).
    void stomp(Int32 dx);
};
