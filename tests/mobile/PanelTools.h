#pragma once
// What the platform panels' tests do to the panels: click a button as a pointer would, and name the
// picture a screenshot test leaves in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display/Clip.h"

// A click on the target, dispatched from it as the pointer's would be.
inline void click(pf::DisplayObject* target) {
    ASSERT_NE(target, nullptr);
    pf::ClipEventInfo info;
    info.type = pf::ClipEvent::PointerClick;
    info.target = target;
    pf::Clip::dispatchFrom(target, info);
}

// build/NAME.png, beside the programs.
inline std::string shotPath(const std::string& name) {
    return (std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / (name + ".png")).string();
}
