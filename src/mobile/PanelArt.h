#pragma once
// Placeholder looks of the platform panels, drawn with cairo once per size and kept as textures: framed
// windows, buttons, typed-text boxes, the popup's bubble and the blocking masks. The panels' texts are
// the game's CJK font, so Chinese reads at the panels' two scales.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Image.h"

namespace panelart {

enum class Look { Window, Notice, Field, Bubble, Mask, Dim, Logo };
// A picture of that look and size, its top left at the origin.
std::unique_ptr<pf::Image> picture(Look look, float width, float height);

} // namespace panelart

// A panel button: a rounded slab whose label is a separate text the panels write. A click runs
// onClick while the button is shown and enabled; a hidden or disabled button does nothing.
class PanelButton : public pf::Clip {
public:
    PanelButton(float width, float height, bool close = false);
    std::function<void()> onClick;
    bool enabled() const { return enabled_; }
    // Shown and enabled, or hidden and taking no pointer input.
    void setActive(bool on);
    void setEnabled(bool on);

private:
    bool enabled_ = true;
};
