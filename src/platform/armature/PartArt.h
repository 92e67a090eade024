#pragma once
// Placeholder pictures of armature parts, drawn with cairo from their shape descriptions. All parts of
// one armature (or all named part pictures of a data set) go on one sheet, so an armature draws in one
// batch. Pictures are drawn at `textureScale` texture pixels per armature unit.
#include <vector>

#include "platform/armature/SkeletonData.h"
#include "platform/display/Texture.h"

namespace pf {

struct PartSheet {
    TexturePtr texture;              // the sheet
    std::vector<TexturePtr> parts;   // one region per display, in the order given
};

PartSheet drawPartSheet(const std::vector<const PartDisplay*>& displays, float textureScale);

} // namespace pf
