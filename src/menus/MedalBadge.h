#pragma once
// The badges of the medals screen's detail panel: difficulty (1 any, 2 Hard, 3 Heavenly) and cheats
// (1 allowed, 2 not allowed).
#include "platform/display/Clip.h"

namespace pf {
class Quad;
class TextField;
} // namespace pf

class MedalBadge : public pf::Clip {
public:
    enum class Kind { Difficulty, Cheats };
    static constexpr float WIDTH = 150, HEIGHT = 30;
    explicit MedalBadge(Kind kind);

protected:
    void onFrameEntered(int frame) override;

private:
    Kind kind_;
    pf::Quad* face_ = nullptr;
    pf::TextField* text_ = nullptr;
};
