/*
 * Draws the stage into a bitmap and saves it, reporting an empty bitmap itself and passing on
 * savePng's result.
 */
#include "headless/Screenshot.h"

#include "platform/render/Renderer.h"

namespace headless {

bool writeScreenshot(pf::Stage& stage, const std::string& path, std::string* error) {
    pf::Bitmap frame = pf::Renderer::renderToBitmap(stage);
    if (frame.empty()) {
        if (error) *error = "cannot draw the frame";
        return false;
    }
    return frame.savePng(path, error);
}

} // namespace headless
