#include "core/HUD.h"

#include "core/Graphics.h"

HUD::HUD() {
    setName("hud");
    Graphics::createBorders(*this);
}
