/*
 * Draws the children of a clip container into bitmaps and packs these into one texture with an XML
 * description. build scales the children, drawItem turns a child, or one frame of it, into an item
 * in the shared static list, and layoutChildren gives the items their places. build then copies
 * the pixels and writes the XML from which the atlas is parsed. As that list is static, one build
 * has to finish before another starts.
 */
#include "core/textureAtlas/DynamicAtlas.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

std::shared_ptr<pf::TextureAtlas> DynamicAtlas::fromClipContainer(pf::ClipContainer& container, double scaleFactor,
                                                                  int margin, bool keepColor) {
    return build(container, scaleFactor, margin, keepColor).atlas;
}

DynamicAtlas::Build DynamicAtlas::build(pf::ClipContainer& container, double scaleFactor, int margin,
                                        bool keepColor) {
    struct Cleanup {
        ~Cleanup() { DynamicAtlas::clear(); }
    } cleanup; // the working state never outlives a build, even one that fails

    clear();
    margin_ = margin;
    preserveColor = keepColor;
    if (container.totalFrames > 0) container.gotoFrame(0);

    for (auto& childPtr : container.children) {
        pf::VectorClip& child = *childPtr;
        // Copied before the child changes frames, so its frames all get this one colour.
        pf::ColorTransform colorTransform = child.colorTransform;
        if (scaleFactor != 1) {
            // Scales the child itself, and nothing here puts the old values back: after a build at
            // 2 the container's children stay twice as large. Blur and distance are scaled along,
            // or the filters would look too small on the enlarged picture.
            child.scaleX *= scaleFactor;
            child.scaleY *= scaleFactor;
            for (pf::ClipFilter& f : child.filters) {
                f.blurX *= scaleFactor;
                f.blurY *= scaleFactor;
                f.distance *= scaleFactor;
            }
        }
        if (child.hasFrames()) {
            for (int frame = 0; frame < child.totalFrames(); ++frame) {
                child.gotoFrame(frame);
                drawItem(child, child.name, colorTransform);
            }
        } else {
            drawItem(child, child.name, colorTransform);
        }
    }

    lastLabel.clear();
    layoutChildren();

    int canvasWidth = 0, canvasHeight = 0;
    for (const auto& item : items) {
        canvasWidth = std::max(canvasWidth, item->x + item->width());
        canvasHeight = std::max(canvasHeight, item->y + item->height());
    }
    if (canvasWidth <= 0 || canvasHeight <= 0)
        throw std::runtime_error("cannot build an atlas from a container without children");
    if (canvasWidth > MAX_TEXTURE_SIZE || canvasHeight > MAX_TEXTURE_SIZE)
        throw std::runtime_error("atlas canvas " + std::to_string(canvasWidth) + " x " + std::to_string(canvasHeight) +
                                 " is larger than the largest texture (" + std::to_string(MAX_TEXTURE_SIZE) + ")");

    // Items never overlap and the canvas starts transparent, so copying pixels is drawing them.
    pf::Bitmap canvas(canvasWidth, canvasHeight);
    for (const auto& item : items) {
        const pf::Bitmap& g = item->graphic();
        for (int y = 0; y < g.height; ++y)
            std::copy_n(&g.pixels[size_t(y) * size_t(g.width)], g.width, &canvas.at(item->x, item->y + y));
    }

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = "atlas.png";
    for (const auto& item : items) {
        pugi::xml_node sub = root.append_child("SubTexture");
        sub.append_attribute("name") = item->textureName().c_str();
        sub.append_attribute("x") = item->x;
        sub.append_attribute("y") = item->y;
        sub.append_attribute("width") = item->width();
        sub.append_attribute("height") = item->height();
        sub.append_attribute("frameX") = item->frameX();
        sub.append_attribute("frameY") = item->frameY();
        sub.append_attribute("frameWidth") = item->frameWidth();
        sub.append_attribute("frameHeight") = item->frameHeight();
        if (!item->frameName().empty()) sub.append_attribute("frameLabel") = item->frameName().c_str();
        item->releaseGraphic();
    }
    std::ostringstream xml;
    doc.save(xml, "  ");

    std::string error;
    auto texture = pf::Texture::fromBitmap(std::move(canvas));
    std::shared_ptr<pf::TextureAtlas> atlas = pf::TextureAtlas::fromXml(texture, xml.str(), &error, "run-time atlas");
    if (!atlas) throw std::runtime_error(error);
    return Build{std::move(atlas), xml.str()};
}

void DynamicAtlas::drawItem(pf::VectorClip& child, const std::string& name, const pf::ColorTransform& colorTransform) {
    const pf::RectD childBounds = child.boundsInParent();
    const int left = int(std::floor(childBounds.x));
    const int top = int(std::floor(childBounds.y));
    const int width = int(std::ceil(childBounds.width));
    const int height = int(std::ceil(childBounds.height));

    // Measured from the child's own top left corner and widened by the margin on both sides; the
    // position in the parent is added after the filters.
    pf::RectD rect{0, 0, double(width + 2 * margin_), double(height + 2 * margin_)};
    pf::RectD bounds = rect;
    pf::RectD previous = rect;
    // Filters work as a chain: each later one takes the size of the previous output, and the
    // picture has to hold the union of them all, so that a blur reaching past the shape isn't cut
    // off.
    for (size_t i = 0; i < child.filters.size(); ++i) {
        pf::RectD out = child.filters[i].outputRect(i == 0 ? rect : pf::RectD{0, 0, previous.width, previous.height});
        bounds = bounds.united(out);
        previous = out;
    }
    bounds.x += left;
    bounds.y += top;
    const int boundsLeft = int(std::floor(bounds.x));
    const int boundsTop = int(std::floor(bounds.y));
    // At least one pixel, so an empty clip or frame still yields an item and keeps its name in the
    // atlas.
    const int pictureWidth = std::max(1, int(std::ceil(bounds.right())) - boundsLeft);
    const int pictureHeight = std::max(1, int(std::ceil(bounds.bottom())) - boundsTop);

    pf::CairoCanvas picture(pictureWidth, pictureHeight);
    if (!picture.ok())
        throw std::runtime_error("cannot make a " + std::to_string(pictureWidth) + " x " +
                                 std::to_string(pictureHeight) + " picture for '" + name + "'");
    cairo_translate(picture.cr(), margin_ - boundsLeft, margin_ - boundsTop);
    child.draw(picture.cr());
    pf::Bitmap graphic = picture.toBitmap();
    if (preserveColor) colorTransform.apply(graphic);

    std::string label;
    if (child.hasFrames()) {
        std::string current = child.currentLabel();
        // A label is stored only where it changes: frames labelled run, run, jump give run, an
        // empty label, jump.
        if (!current.empty() && current != lastLabel) {
            lastLabel = current;
            label = current;
        }
    }
    // Without a margin, the negated corner is where the parent's origin lies in the picture:
    // bounds starting at -12.5 round down to -13 and pass on 13.
    items.push_back(std::make_unique<TextureItem>(std::move(graphic), name, label, -boundsLeft, -boundsTop, 0, 0));
}

void DynamicAtlas::layoutChildren() {
    int x = 0, y = 0, rowHeight = 0;
    for (auto& item : items) {
        // Items fill a row from the left with one empty pixel between them. With widths 1000, 1000
        // and 100, the second starts at 1001 and ends at 2001; the third would end at 2102, past
        // 2048, and opens a new row. An item wider than the limit gets a row of its own.
        if (x + item->width() > DEFAULT_CANVAS_WIDTH) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, item->height() + 1);
        item->x = x;
        item->y = y;
        x += item->width() + 1;
    }
}

// The margin and the colour flag keep their values, since build sets both before use.
void DynamicAtlas::clear() {
    items.clear();
    lastLabel.clear();
}
