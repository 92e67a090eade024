/*
 * Checks how clips are packed into one atlas, through both the XML description and the pixels of
 * the finished texture. The helpers make clips out of plain filled rectangles, so the size of each
 * picture is known in advance, and read the SubTexture entries back in document order. The tests
 * then cover placement, margins, repeated names and labels, the written attributes, scaling with
 * colour and blur, and failed builds. Where only the textures matter fromClipContainer is enough;
 * build also hands out the XML.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/textureAtlas/DynamicAtlas.h"

using namespace pf;

namespace {

// A child whose only frame is a filled rectangle covering exactly its bounds.
ClipFrame box(double w, double h, uint32_t argb = 0xFFFF0000, std::string label = {}) {
    ClipFrame f;
    f.bounds = RectD{0, 0, w, h};
    f.label = std::move(label);
    // The size and colour are captured by value because the drawing runs later, when this function
    // has long returned.
    f.draw = [w, h, argb](cairo_t* cr) {
        // Cairo takes channels from 0 to 1, so each byte is shifted out and divided by 255:
        // 0xFFFF0000 gives red 1, green 0, blue 0, alpha 1.
        cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                              (argb >> 24) / 255.0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    };
    return f;
}

VectorClip child(const std::string& name, double w, double h, uint32_t argb = 0xFFFF0000) {
    return VectorClip(name, box(w, h, argb));
}

struct Sub {
    std::string name;
    int x, y, w, h;
};

std::vector<Sub> subTextures(const std::string& xml) {
    pugi::xml_document doc;
    // EXPECT and not ASSERT: the fatal form returns without a value and so does not compile in a
    // function that returns a vector.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::vector<Sub> out;
    for (auto s : doc.child("TextureAtlas").children("SubTexture"))
        out.push_back({s.attribute("name").as_string(), s.attribute("x").as_int(), s.attribute("y").as_int(),
                       s.attribute("width").as_int(), s.attribute("height").as_int()});
    return out;
}

} // namespace

TEST(DynamicAtlas, PacksRowsWithOnePixelGaps) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes; // picture sizes, margins included
        std::vector<std::pair<int, int>> places;
        int canvasWidth, canvasHeight;
    };
    // First case traced: the second picture starts at 1000 + 1 = 1001 and ends at 2001. The third
    // would start at 2002 and end at 2102, past 2048, so it opens a row below the tallest picture,
    // at 80 + 1 = 81. The canvas is as wide as the widest row, 2001, and 81 + 20 = 101 high. The
    // last case ends at 1024 + 1024 = 2048 exactly and still fits.
    const Case cases[] = {
        {"two fit, the third wraps", {{1000, 50}, {1000, 80}, {100, 20}}, {{0, 0}, {1001, 0}, {0, 81}}, 2001, 101},
        {"2048 wide first, the next wraps", {{2048, 10}, {5, 5}}, {{0, 0}, {0, 11}}, 2048, 16},
        {"2048 wide after another starts a row", {{5, 5}, {2048, 10}}, {{0, 0}, {0, 6}}, 2048, 16},
        {"wider than 2048 gets its own row", {{10, 10}, {3000, 4}, {10, 10}}, {{0, 0}, {0, 11}, {0, 16}}, 3000, 26},
        {"exact fit with the gap", {{1023, 3}, {1024, 3}}, {{0, 0}, {1024, 0}}, 2048, 3},
    };
    for (const Case& c : cases) {
        ClipContainer container;
        // The table holds finished picture sizes; the margin of 1 on both sides is taken off here
        // and added again by the build.
        for (size_t i = 0; i < c.sizes.size(); ++i)
            container.addChild(child("c" + std::to_string(i), c.sizes[i].first - 2, c.sizes[i].second - 2));
        auto built = DynamicAtlas::build(container, 1, 1);
        auto subs = subTextures(built.xml);
        // Fatal, since the loop below indexes the case's tables by the entries found.
        ASSERT_EQ(subs.size(), c.sizes.size()) << c.what;
        for (size_t i = 0; i < subs.size(); ++i) {
            EXPECT_EQ(subs[i].w, c.sizes[i].first) << c.what;
            EXPECT_EQ(subs[i].h, c.sizes[i].second) << c.what;
            EXPECT_EQ(subs[i].x, c.places[i].first) << c.what << " item " << i;
            EXPECT_EQ(subs[i].y, c.places[i].second) << c.what << " item " << i;
        }
        EXPECT_FLOAT_EQ(built.atlas->texture()->width(), c.canvasWidth) << c.what;
        EXPECT_FLOAT_EQ(built.atlas->texture()->height(), c.canvasHeight) << c.what;
    }
}

TEST(DynamicAtlas, MarginLeavesATransparentBorderAroundTheDrawing) {
    ClipContainer container;
    container.addChild(child("Box", 40, 40, 0xFF00FF00));
    auto atlas = DynamicAtlas::fromClipContainer(container, 1, 1);
    auto tex = atlas->getTexture("Box");
    ASSERT_TRUE(tex);
    EXPECT_FLOAT_EQ(tex->width(), 42);
    EXPECT_FLOAT_EQ(tex->height(), 42);
    EXPECT_FALSE(tex->frame()); // frame of size 0: the whole picture
    // The only picture sits at the atlas origin, so bitmap coordinates are also picture
    // coordinates: the drawing fills 1 to 40, and 0 and 41 are border.
    const Bitmap& b = tex->bitmap();
    EXPECT_EQ(b.at(0, 0) >> 24, 0u);
    EXPECT_EQ(b.at(41, 20) >> 24, 0u);
    EXPECT_EQ(b.at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(b.at(40, 40), 0xFF00FF00u);

    ClipContainer noMargin;
    noMargin.addChild(child("Box", 40, 40));
    EXPECT_FLOAT_EQ(DynamicAtlas::fromClipContainer(noMargin)->getTexture("Box")->width(), 40);
}

TEST(DynamicAtlas, FramesAndDuplicateNamesKeepThePlainNameAndTheLastWins) {
    ClipContainer container;
    VectorClip anim;
    anim.name = "Spin";
    // The four frames differ in width, so the width of the texture found later under "Spin" tells
    // which frame won.
    anim.addFrame(box(10, 10, 0xFFFF0000, "start"));
    anim.addFrame(box(20, 10, 0xFFFF0000));
    anim.addFrame(box(30, 10, 0xFFFF0000, "start")); // the same label again is not recorded twice
    anim.addFrame(box(40, 10, 0xFFFF0000, "end"));
    container.addChild(anim);
    container.addChild(child("Twin", 5, 5, 0xFFFF0000));
    container.addChild(child("Twin", 7, 7, 0xFF0000FF));
    VectorClip second;
    second.name = "Other";
    second.addFrame(box(3, 3, 0xFFFFFFFF, "end")); // the record carries over from child to child
    container.addChild(second);

    auto built = DynamicAtlas::build(container);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(built.xml.c_str()));
    std::vector<std::string> names, labels;
    for (auto s : doc.child("TextureAtlas").children("SubTexture")) {
        names.push_back(s.attribute("name").as_string());
        // A dash stands for an absent attribute, keeping it distinct from a label that is present
        // but empty.
        labels.push_back(s.attribute("frameLabel") ? s.attribute("frameLabel").as_string() : "-");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Spin", "Spin", "Spin", "Spin", "Twin", "Twin", "Other"}));
    // Frame 2 has no label of its own but still shows "start", which was already recorded.
    EXPECT_EQ(labels, (std::vector<std::string>{"start", "-", "-", "end", "-", "-", "-"}));
    EXPECT_FLOAT_EQ(built.atlas->getTexture("Spin")->width(), 40);
    auto twin = built.atlas->getTexture("Twin");
    EXPECT_FLOAT_EQ(twin->width(), 7);
    // The bitmap is that of the whole atlas, so the region's corner is added first; 3 pixels
    // further in is the middle of the 7 x 7 picture, blue for the second twin.
    EXPECT_EQ(twin->bitmap().at(int(twin->region().x) + 3, int(twin->region().y) + 3), 0xFF0000FFu);
}

TEST(DynamicAtlas, WritesExactlyTheDescribedAttributes) {
    ClipContainer container;
    VectorClip c = child("Dot", 8.4, 6.2);
    c.x = -4.5; // bounds (-4.5, 3.25, 8.4, 6.2): left and top go down, sizes go up
    c.y = 3.25;
    container.addChild(c);
    VectorClip labelled;
    labelled.name = "Lab";
    labelled.addFrame(box(2, 2, 0xFFFFFFFF, "intro"));
    container.addChild(labelled);
    auto built = DynamicAtlas::build(container, 1, 1);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(built.xml.c_str()));
    auto root = doc.child("TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").as_string(), "atlas.png");
    auto dot = root.child("SubTexture");
    std::vector<std::string> attrs;
    for (auto a : dot.attributes()) attrs.push_back(a.name());
    // The order of the attributes counts here too, and an unlabelled frame must have no frameLabel
    // at all.
    EXPECT_EQ(attrs, (std::vector<std::string>{"name", "x", "y", "width", "height", "frameX", "frameY", "frameWidth",
                                               "frameHeight"}));
    EXPECT_EQ(dot.attribute("width").as_int(), 11); // 9 + 2 x margin
    EXPECT_EQ(dot.attribute("height").as_int(), 9);  // 7 + 2 x margin
    // The offsets are the rounded corner with its sign turned: -4.5 goes down to -5 and is written
    // as 5, 3.25 goes down to 3 and is written as -3. The margin does not enter into them.
    EXPECT_EQ(dot.attribute("frameX").as_int(), 5);
    EXPECT_EQ(dot.attribute("frameY").as_int(), -3);
    EXPECT_EQ(dot.attribute("frameWidth").as_int(), 0);
    EXPECT_STREQ(dot.next_sibling("SubTexture").attribute("frameLabel").as_string(), "intro");
}

TEST(DynamicAtlas, ScaleFactorColourFlagAndFilters) {
    auto make = [] {
        ClipContainer c;
        VectorClip v = child("Tinted", 10, 10, 0xFFFFFFFF);
        // Only red is let through, so a white box turns pure red when the transform is applied and
        // stays white when it is not.
        v.colorTransform.redMultiplier = 1;
        v.colorTransform.greenMultiplier = 0;
        v.colorTransform.blueMultiplier = 0;
        v.filters.push_back(ClipFilter{4, 2, 0, 45});
        c.addChild(v);
        return c;
    };
    ClipContainer keep = make();
    auto atlas = DynamicAtlas::fromClipContainer(keep, 2, 0, true);
    auto t = atlas->getTexture("Tinted");
    // 20 x 20 after scaling; the blur (scaled to 8 x 4) widens by 4 and 2 on each side.
    EXPECT_FLOAT_EQ(t->width(), 28);
    EXPECT_FLOAT_EQ(t->height(), 24);
    EXPECT_EQ(t->bitmap().at(14, 12), 0xFFFF0000u);
    // The build writes the scale into the container's own children and filters, which is why the
    // untinted build below starts from a fresh container.
    EXPECT_EQ(keep.children[0]->scaleX, 2);
    EXPECT_EQ(keep.children[0]->filters[0].blurX, 8);

    ClipContainer plain = make();
    auto untinted = DynamicAtlas::fromClipContainer(plain, 1, 0, false)->getTexture("Tinted");
    // Unscaled, the blur of 4 x 2 adds 2 and 1 on each side, so the picture is 14 x 12 and this is
    // its centre.
    EXPECT_EQ(untinted->bitmap().at(7, 6), 0xFFFFFFFFu);
}

TEST(DynamicAtlas, FailuresEndTheBuildAndLeaveNoState) {
    ClipContainer empty;
    EXPECT_THROW(DynamicAtlas::fromClipContainer(empty, 1, 1), std::runtime_error);
    ClipContainer huge;
    // Far wider than a row's 2048 is allowed, as the 3000 wide case shows; the texture size limit
    // is what ends this build.
    huge.addChild(child("Huge", DynamicAtlas::MAX_TEXTURE_SIZE + 10, 4));
    EXPECT_THROW(DynamicAtlas::fromClipContainer(huge), std::runtime_error);
    // A build after a failed one starts clean.
    ClipContainer ok;
    ok.addChild(child("A", 3, 3));
    auto atlas = DynamicAtlas::fromClipContainer(ok);
    EXPECT_EQ(atlas->size(), 1u);
    EXPECT_EQ(atlas->getTexture("Huge"), nullptr);
}
