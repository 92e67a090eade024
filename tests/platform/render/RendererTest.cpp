/*
 * Draws small stages into bitmaps with the software renderer and compares single pixels with
 * colours worked out by hand, for geometry, textures, tints, blending, filters and letterboxing.
 * Two further parts are tested by themselves: BatchBuilder, which gathers a display tree into
 * batches, and the upload of a texture, which is kept in the texture's backend field along with
 * its owner. Tests that make their own SDL surface keep the pf::Renderer in an inner block,
 * because it has to be gone before the SDL renderer it draws with, and that one before the
 * surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace pf;

namespace {
// Pixels are ARGB with alpha in the top byte; dropping it leaves a comparison of the colour alone.
uint32_t rgb(uint32_t px) {
    return px & 0xFFFFFF;
}
// Takes one channel out of a pixel: shift 16 is red, 8 green and 0 blue.
int ch(uint32_t px, int shift) {
    return int((px >> shift) & 0xFF);
}
// Channel values within a small tolerance (blending rounds).
void expectNear(uint32_t px, uint32_t want, int tol = 3) {
    // Goes channel by channel, because a difference of 1 in red would be 65536 in the whole
    // number.
    for (int s : {16, 8, 0})
        EXPECT_NEAR(ch(px, s), ch(want, s), tol) << std::hex << "got " << rgb(px) << " want " << want;
}

// Adds a quad to parent, which takes ownership; the reference returned is good only as long as the
// quad stays in the tree.
Quad& quad(Sprite& parent, float x, float y, float w, float h, uint32_t color) {
    auto& q = parent.addChild(std::make_unique<Quad>(w, h, color));
    q.setPosition(x, y);
    return q;
}

// 8 x 4 picture: left half red, right half blue.
TexturePtr twoColours() {
    Bitmap b(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            b.at(x, y) = x < 4 ? 0xFFFF0000u : 0xFF0000FFu;
    return Texture::fromBitmap(std::move(b));
}
} // namespace

TEST(Renderer, DrawsQuadsWithPositionScaleRotationAndPivot) {
    Stage stage(100, 100, 0x000000);
    auto& q = quad(stage.root(), 50, 50, 10, 10, 0xFF0000);
    // With the pivot in the middle, the position (50, 50) is the quad's centre, and scale and
    // rotation work around it.
    q.setPivot(5, 5);
    q.setScale(2);                  // covers 40..60
    q.setRotation(float(M_PI / 4)); // a diamond reaching 50 +- 14.1
    Bitmap b = Renderer::renderToBitmap(stage);
    EXPECT_EQ(rgb(b.at(50, 50)), 0xFF0000u);
    EXPECT_EQ(rgb(b.at(50, 37)), 0xFF0000u); // inside the diamond's top corner
    EXPECT_EQ(rgb(b.at(41, 41)), 0x000000u); // the unrotated square's corner is now outside
    EXPECT_EQ(rgb(b.at(5, 5)), 0x000000u);
}

TEST(Renderer, DrawsSubTexturesWithFramesTintsAndNestedTransforms) {
    Stage stage(100, 100, 0x000000);
    auto atlas = twoColours();
    auto& parent = stage.root().addChild(std::make_unique<Sprite>());
    parent.setPosition(20, 10);
    parent.setScale(2);
    // The blue half, placed inside a 6 x 6 frame with a 1-pixel margin: drawn from (1, 1) of the frame.
    auto blue = Texture::fromTexture(atlas, Rect{4, 0, 4, 4}, Rect{-1, -1, 6, 6});
    auto& img = parent.addChild(std::make_unique<Image>(blue));
    // The image reports the size of the frame, not the 4 units of the region that is drawn.
    EXPECT_FLOAT_EQ(img.width(), 6);
    img.setPosition(5, 5); // stage: 20 + 2 * 5 = 30; the picture starts 2 stage pixels further
    auto& tinted = parent.addChild(std::make_unique<Image>(Texture::fromTexture(atlas, Rect{0, 0, 4, 4})));
    tinted.setPosition(20, 20);
    tinted.setColor(0x00FF00); // red through a green tint is black
    Bitmap b = Renderer::renderToBitmap(stage);
    // In the parent's units this is (31 - 20) / 2 = 5.5 across and (21 - 10) / 2 = 5.5 down, half
    // a unit into the frame. The picture itself covers 32 to 40 across and 22 to 30 down, so (39,
    // 29) is just inside it and (41, 31) just outside.
    EXPECT_EQ(rgb(b.at(31, 21)), 0x000000u); // the frame's empty margin
    EXPECT_EQ(rgb(b.at(33, 23)), 0x0000FFu);
    EXPECT_EQ(rgb(b.at(39, 29)), 0x0000FFu);
    EXPECT_EQ(rgb(b.at(41, 31)), 0x000000u);
    EXPECT_EQ(rgb(b.at(62, 52)), 0x000000u); // tinted red
    // White is the neutral tint. The red that now appears at the same place proves that the black
    // before came from the tint and not from a missing picture.
    tinted.setColor(0xFFFFFF);
    b = Renderer::renderToBitmap(stage);
    EXPECT_EQ(rgb(b.at(62, 52)), 0xFF0000u);
}

TEST(Renderer, QuadVertexColours) {
    Stage stage(40, 10, 0x000000);
    auto& q = quad(stage.root(), 0, 0, 40, 10, 0xFFFFFF);
    // Corners 0 and 2 lie on the left edge, 1 and 3 on the right, so red fades into blue across
    // the width and is down to about half at column 20.
    q.setVertexColor(0, 0xFF0000);
    q.setVertexColor(2, 0xFF0000);
    q.setVertexColor(1, 0x0000FF);
    q.setVertexColor(3, 0x0000FF);
    Bitmap b = Renderer::renderToBitmap(stage);
    EXPECT_GT(ch(b.at(2, 5), 16), 200); // red on the left
    EXPECT_GT(ch(b.at(37, 5), 0), 200); // blue on the right
    EXPECT_NEAR(ch(b.at(20, 5), 16), 128, 20);
    // A colour for the whole quad replaces the four corner colours.
    q.setColor(0x00FF00);
    EXPECT_FALSE(q.hasVertexColors());
    EXPECT_EQ(rgb(Renderer::renderToBitmap(stage).at(37, 5)), 0x00FF00u);
}

TEST(Renderer, AlphaMultipliesDownTheTree) {
    Stage stage(20, 20, 0x000000);
    auto& parent = stage.root().addChild(std::make_unique<Sprite>());
    parent.setAlpha(0.5f);
    quad(parent, 0, 0, 20, 20, 0xFFFFFF).setAlpha(0.5f);
    // Half of the parent's alpha times half of the child's leaves a quarter of white: 255 / 4 is
    // about 64, or 0x40.
    expectNear(Renderer::renderToBitmap(stage).at(10, 10), 0x404040);
    parent.setAlpha(0);
    EXPECT_EQ(rgb(Renderer::renderToBitmap(stage).at(10, 10)), 0u);
}

TEST(Renderer, BlendModes) {
    struct Case {
        BlendMode mode;
        uint32_t expected;
    };
    // 0x808080 drawn over 0x404040. The software renderer has no screen mode and adds instead.
    const Case cases[] = {{BlendMode::Normal, 0x808080},
                          {BlendMode::Add, 0xC0C0C0},
                          {BlendMode::Multiply, 0x202020},
                          {BlendMode::Screen, 0xC0C0C0}};
    // For each channel, normal takes the 0x80 on top, adding gives 0x80 + 0x40 = 0xC0, and
    // multiplying gives 128 * 64 / 255, about 32 or 0x20.
    for (const Case& c : cases) {
        Stage stage(10, 10, 0x404040);
        quad(stage.root(), 0, 0, 10, 10, 0x808080).setBlendMode(c.mode);
        SCOPED_TRACE(int(c.mode));
        expectNear(Renderer::renderToBitmap(stage).at(5, 5), c.expected);
    }
}

TEST(Renderer, BlendModeIsInheritedUnlessSet) {
    Stage stage(20, 10, 0x404040);
    auto& layer = stage.root().addChild(std::make_unique<Sprite>());
    layer.setBlendMode(BlendMode::Add);
    quad(layer, 0, 0, 10, 10, 0x808080);
    // Normal set on the object itself counts as a choice and wins over the layer's Add, while the
    // quad before it sets nothing and is added.
    quad(layer, 10, 0, 10, 10, 0x808080).setBlendMode(BlendMode::Normal);
    Bitmap b = Renderer::renderToBitmap(stage);
    expectNear(b.at(5, 5), 0xC0C0C0);
    expectNear(b.at(15, 5), 0x808080);
}

TEST(Renderer, PixelateFilterShowsBlocks) {
    Stage stage(32, 16, 0x000000);
    auto& group = stage.root().addChild(std::make_unique<Sprite>());
    quad(group, 0, 0, 9, 16, 0xFF0000);
    quad(group, 9, 0, 7, 16, 0x0000FF);
    // Unfiltered, column 8 is red; in blocks of 4 the block 8..11 takes the blue sampled at its centre.
    EXPECT_EQ(rgb(Renderer::renderToBitmap(stage).at(8, 3)), 0xFF0000u);
    // The filter works on the finished picture of the group, not quad by quad, so the block that
    // holds the border at column 9 gets a single colour. Column 7 belongs to the block 4..7, which
    // is red throughout.
    group.setFilter(std::make_shared<PixelateFilter>(4));
    Bitmap b = Renderer::renderToBitmap(stage);
    EXPECT_EQ(rgb(b.at(8, 3)), 0x0000FFu);
    EXPECT_EQ(rgb(b.at(11, 14)), 0x0000FFu);
    EXPECT_EQ(rgb(b.at(7, 3)), 0xFF0000u);
    EXPECT_EQ(rgb(b.at(20, 3)), 0x000000u); // outside the object nothing changes
}

TEST(Renderer, FilteredObjectKeepsItsAlpha) {
    Stage stage(16, 16, 0x000000);
    auto& q = quad(stage.root(), 0, 0, 16, 16, 0xFFFFFF);
    q.setAlpha(0.5f);
    q.setFilter(std::make_shared<PixelateFilter>(2));
    // The alpha must count exactly once: half of white over black is 0x80, whereas ignoring it
    // would give 0xFF and applying it twice 0x40.
    expectNear(Renderer::renderToBitmap(stage).at(8, 8), 0x808080);
}

TEST(Renderer, BrightnessFilterRaisesColours) {
    Stage stage(20, 10, 0x000000);
    auto bright = std::make_shared<ColorMatrixFilter>();
    // Brightness is added, not multiplied: 0.5 is about 128 a channel, so 0x40, 0x20 and 0x00
    // become 0xC0, 0xA0 and 0x80.
    bright->adjustBrightness(0.5f);
    quad(stage.root(), 0, 0, 10, 10, 0x402000).setFilter(bright);
    quad(stage.root(), 10, 0, 10, 10, 0x402000).setFilter(bright); // one filter, two objects
    Bitmap b = Renderer::renderToBitmap(stage);
    expectNear(b.at(5, 5), 0xC0A080);
    expectNear(b.at(15, 5), 0xC0A080);
}

TEST(Renderer, LetterboxFitting) {
    // sw and sh are the stage's size, ww and wh the window's. The scale is the smaller of the two
    // ratios, and the offsets centre the result: for 1920 x 1080 the ratios are 1.778 and 1.8, the
    // stage becomes about 1066.7 high, and the remaining 13.3 are split into two bars.
    struct Case {
        int sw, sh, ww, wh;
        float scale, ox, oy;
    };
    const Case cases[] = {
        {1080, 600, 1080, 600, 1, 0, 0},
        {1080, 600, 1920, 1080, 1920.0f / 1080, 0, (1080 - 600 * 1920.0f / 1080) / 2},
        {1080, 600, 2160, 600, 1, 540, 0}, // wide window: bars left and right
        {800, 600, 800, 800, 1, 0, 100},   // tall window: bars top and bottom
        {800, 600, 400, 300, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::fit(float(c.sw), float(c.sh), c.ww, c.wh);
        SCOPED_TRACE(testing::Message() << c.ww << "x" << c.wh);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_NEAR(v.offsetX, c.ox, 1e-3);
        EXPECT_NEAR(v.offsetY, c.oy, 1e-3);
        // Going to the window and back must give the same point, or a click would land beside what
        // is drawn.
        Point back = v.toStage(v.toWindow({123, 45}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 45, 1e-3);
    }
}

TEST(Renderer, DrawStageLetterboxesIntoTheOutput) {
    // The height allows a 100 x 50 stage a scale of 2, so it fills 200 of the 300 pixels across,
    // with a bar of 50 on each side.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        Stage stage(100, 50, 0x00FF00);
        quad(stage.root(), 90, 0, 40, 10, 0xFF0000); // sticks out of the stage: clipped at its edge
        Renderer r(sdl);
        r.drawStage(stage);
        // SDL may queue drawing commands, so without the flush the surface could be read before
        // the picture is in it.
        SDL_RenderFlush(sdl);
        EXPECT_FLOAT_EQ(r.viewport().scale, 2);
        EXPECT_FLOAT_EQ(r.viewport().offsetX, 50);
        auto px = [&](int x, int y) {
            // Uses the width as the length of a row, which holds because rows of 4-byte pixels
            // need no padding.
            return rgb(static_cast<uint32_t*>(surface->pixels)[y * surface->w + x]);
        };
        EXPECT_EQ(px(20, 50), 0x000000u);  // left bar
        EXPECT_EQ(px(100, 50), 0x00FF00u); // stage
        // The quad begins at 50 + 2 * 90 = 230 and would reach 310 unclipped; it is cut at 250,
        // the stage's right edge.
        EXPECT_EQ(px(245, 10), 0xFF0000u); // the quad, scaled
        EXPECT_EQ(px(255, 10), 0x000000u); // right bar: nothing drawn beyond the stage
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(Renderer, BatchesRunsOfOneTextureAndBlendMode) {
    auto atlas = twoColours();
    auto a = Texture::fromTexture(atlas, Rect{0, 0, 4, 4});
    auto b = Texture::fromTexture(atlas, Rect{4, 0, 4, 4});
    auto other = twoColours();
    Sprite root;
    for (int i = 0; i < 3; ++i)
        root.addChild(std::make_unique<Image>(i % 2 ? a : b)); // one atlas: 1 batch
    root.addChild(std::make_unique<Quad>(2, 2));               // white pixel: 2
    root.addChild(std::make_unique<Quad>(2, 2));
    root.addChild(std::make_unique<Image>(a));                              // atlas again: 3
    root.addChild(std::make_unique<Image>(a)).setBlendMode(BlendMode::Add); // blend: 4
    root.addChild(std::make_unique<Image>(other));                          // texture: 5
    auto& hidden = root.addChild(std::make_unique<Sprite>());
    hidden.addChild(std::make_unique<Image>(b));
    hidden.setVisible(false); // costs nothing
    BatchBuilder builder;
    builder.begin(Rect{0, 0, 100, 100}, 1);
    builder.add(root, Matrix{});
    // Only neighbours in drawing order are merged. The atlas counts again after the quads, since
    // joining it to the first run would draw it beneath them.
    EXPECT_EQ(builder.batchCount(), 5u);
    // Eight visible objects, six images and two quads, with four corners each.
    EXPECT_EQ(builder.vertexCount(), 8u * 4u);
}

TEST(Renderer, UploadsTexturesOnceAndReleasesThemWithTheTexture) {
    Stage stage(10, 10);
    auto tex = twoColours();
    stage.root().addChild(std::make_unique<Image>(tex));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer r(sdl);
        r.drawStage(stage);
        // The first draw makes the upload and leaves it in the texture; the second has to find it
        // there and use it again.
        auto first = tex->backend;
        ASSERT_TRUE(first);
        r.drawStage(stage);
        EXPECT_EQ(tex->backend, first);
        // Gives up the upload at once, although the image in the tree still holds the texture and
        // will be drawn again.
        tex->dispose();
        EXPECT_FALSE(tex->backend);
        r.drawStage(stage); // a disposed texture draws nothing and does not fail
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(Renderer, ScreenshotsLeaveTheWindowsUploadsAlone) {
    Stage stage(10, 10);
    auto tex = twoColours();
    stage.root().addChild(std::make_unique<Image>(tex));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer window(sdl);
        window.drawStage(stage);
        auto uploaded = tex->backend;
        Bitmap shot = Renderer::renderToBitmap(stage); // its own renderer, its own copy
        // Red is the left half of the picture, so the screenshot really drew the texture and did
        // not skip it for being uploaded elsewhere.
        EXPECT_EQ(rgb(shot.at(1, 1)), 0xFF0000u);
        EXPECT_EQ(tex->backend, uploaded);
        // An SDL texture can be drawn only by the SDL renderer that created it, so the upload must
        // go on being recorded as the window's.
        EXPECT_EQ(tex->backendOwner, &window);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
