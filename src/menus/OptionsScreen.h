#pragma once
// The options screen, the delete screen and the confirmation after a deletion. Their operations are
// members of MainMenu (see MainMenu.h); this header names their pieces of layout.
#include "platform/display/Clip.h"

namespace pf {
class TextField;
}

// The delete screen's warning: frame 1 progress, 2 items, 3 medals.
class DeleteWarning : public pf::Clip {
public:
    static constexpr int FRAMES = 3;
    DeleteWarning();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::TextField* title_ = nullptr;
    pf::TextField* text_ = nullptr;
};
