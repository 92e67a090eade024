// The bullet layer drawn from the pooled bullets' draw records must give exactly the batches the ordinary
// walk of the display tree gives, whatever state the bullets are in; and the plain flying bullets are the
// ones the records draw.
#include <cstring>
#include <functional>
#include <string>

#include "combat/BulletDrawTable.h"
#include "combat/CombatField.h"
#include "platform/display/Filter.h"
#include "platform/render/BatchBuilder.h"

namespace {

using BulletDrawTableTest = CombatField;

// The batches of the whole level, with the bullet layer's painter as it is or taken off.
struct Batches {
    // A copy of the builder's vertices, since the builder is gone once draw returns.
    std::vector<SDL_Vertex> vertices;
    std::vector<pf::DrawCommand> commands;
};

// Builds the batches of the entire level, not just the bullet layer, so a painter that disturbs
// what is drawn around the layer shows up too.
Batches draw(const Level& level) {
    pf::BatchBuilder builder;
    builder.begin(pf::Rect{0, 0, 1080, 600}, 1);
    builder.add(level, pf::Matrix::translation(140, 0));
    return {{builder.vertices(), builder.vertices() + builder.vertexCount()}, builder.commands()};
}

// Draws the same unchanged level twice, with the painter and without it, and compares the results.
// A failed ASSERT only leaves this helper; the calling test goes on with its next row.
void expectSamePicture(Level& level, const std::string& what) {
    // Without the painter in place both drawings would be ordinary walks, and the comparison would
    // pass while proving nothing.
    ASSERT_EQ(level.bulletLayer->childPainter(), &BulletDrawTable::instance()) << what;
    const Batches painted = draw(level);
    level.bulletLayer->setChildPainter(nullptr);
    const Batches walked = draw(level);
    // Put back before the first comparison, so that an early return cannot leave the layer without
    // its painter.
    level.bulletLayer->setChildPainter(&BulletDrawTable::instance());
    ASSERT_EQ(painted.vertices.size(), walked.vertices.size()) << what;
    // Compares bytes, so positions, colours and texture coordinates must match to the last bit,
    // not merely be close. The sizes were checked first, which keeps the read inside both arrays.
    EXPECT_EQ(std::memcmp(painted.vertices.data(), walked.vertices.data(),
                          painted.vertices.size() * sizeof(SDL_Vertex)),
              0)
        << what;
    ASSERT_EQ(painted.commands.size(), walked.commands.size()) << what;
    for (std::size_t k = 0; k < painted.commands.size(); ++k) {
        const pf::DrawCommand &a = painted.commands[k], &b = walked.commands[k];
        EXPECT_EQ(int(a.type), int(b.type)) << what << " command " << k;
        EXPECT_EQ(a.texture, b.texture) << what << " command " << k;
        EXPECT_EQ(int(a.blend), int(b.blend)) << what << " command " << k;
        EXPECT_EQ(a.firstVertex, b.firstVertex) << what << " command " << k;
        EXPECT_EQ(a.vertexCount, b.vertexCount) << what << " command " << k;
    }
}

// True if the bullet has a slot in the table and its record may be drawn. slotOf gives -1 for
// objects outside the pool, so the sign is tested before the cast, which would turn -1 into a huge
// index.
bool drawnFromRecord(const Bullet& b) {
    const long slot = BulletDrawTable::instance().slotOf(&b);
    return slot >= 0 && BulletDrawTable::instance().record(std::size_t(slot)).drawable;
}

} // namespace

TEST_F(BulletDrawTableTest, TheLayerDrawsAsTheTreeWouldInEveryState) {
    // A field of plain, spinning and pulsing bullets flown a few frames, then each row changes something
    // and the picture is compared again.
    auto field = [this] {
        const ProjectileType* kinds[] = {&Bullets::redDot, &Bullets::blueDot, &Bullets::paleBall,
                                         &Bullets::snowflakeWhite, &Bullets::whiteDot};
        // Spreads the bullets over places, angles, speeds and kinds without randomness: k = 5
        // gives a red dot at (145, 265), angle 65, speed 2.5. Each fourth bullet has no behaviour,
        // the others curve.
        for (int k = 0; k < 60; ++k)
            fire(100 + k * 9, 80 + (k * 37) % 400, k * 13, 0.5 + k % 3, *kinds[k % 5],
                 k % 4 ? &Bullets::curve : nullptr, {1.5});
        for (int f = 0; f < 5; ++f)
            frame();
    };
    struct Row {
        const char* what;
        std::function<void(BulletDrawTableTest&)> change;
    };
    const Row rows[] = {
        {"plain field", [](BulletDrawTableTest&) {}},
        {"moved after the frame", [](BulletDrawTableTest& t) { t.liveBullets()[3]->setPosition(33, 44); }},
        {"turned after the frame", [](BulletDrawTableTest& t) { t.liveBullets()[4]->rotate(70); }},
        {"hidden and faded bullets",
         [](BulletDrawTableTest& t) {
             t.liveBullets()[5]->setVisible(false);
             t.liveBullets()[6]->setAlpha(0.4f);
         }},
        {"endings under way",
         [](BulletDrawTableTest& t) {
             // The list is taken once, before the first ending starts, so that 7, 8 and 9 index
             // the same list.
             auto live = t.liveBullets();
             live[7]->hitAnimation();
             live[8]->fadeAnimation();
             live[9]->explodeAnimation(); // stays on the bullet layer
             // Moves the tweens part of the way without running a frame, so the bullets are
             // compared in the middle of their endings.
             Game::gameJuggler->advanceTime(0.05);
         }},
        {"a graze pulse under way",
         [](BulletDrawTableTest& t) {
             FieldPlayer& p = t.addPlayer(0, 0);
             t.liveBullets()[10]->graze(p);
             Game::gameJuggler->advanceTime(0.05);
         }},
        {"a killed bullet", [](BulletDrawTableTest& t) { t.liveBullets()[11]->kill(); }},
        {"an image turned inside its bullet, its record taken again",
         [](BulletDrawTableTest& t) {
             Bullet& b = *t.liveBullets()[15]; // a red dot, drawn from its record until now
             b.image()->setRotation(0.5f);
             // No frame runs between the change and the comparison, so the record is renewed by
             // hand. Whether the table then draws the turned image or leaves it to the tree, the
             // picture must be the same.
             BulletDrawTable::instance().take(std::size_t(b.index), *b.image(), true, false);
         }},
        {"a picture of another kind on the layer",
         [](BulletDrawTableTest& t) {
             // A child that is no pooled bullet has no slot, so the painter has to cope with it
             // among the bullets.
             auto& im = t.level->bulletLayer->addChild(
                 std::make_unique<pf::Image>(Graphics::getTextureFromAtlas("BlueDot")));
             im.setPosition(300, 200);
         }},
        {"the layer half faded and in screen blending",
         [](BulletDrawTableTest& t) {
             // Alpha and blend mode set on the layer carry over to the bullets in it, so the
             // painter must apply them as the tree walk does.
             t.level->bulletLayer->setAlpha(0.5f);
             t.level->bulletLayer->setBlendMode(pf::BlendMode::Screen);
         }},
        {"the layer pixelated",
         [](BulletDrawTableTest& t) {
             t.level->bulletLayer->setFilter(std::make_shared<pf::PixelateFilter>(2));
         }},
        {"a ring come round (new bullets in old slots, drawn in the layer's order)",
         [](BulletDrawTableTest& t) {
             // The four shots go into slots 2 to 5, so slot order and the order of the layer's
             // children no longer agree.
             t.level->bulletIndex = 2;
             for (int k = 0; k < 4; ++k)
                 t.fire(500, 300 + k * 10, 0, 1, Bullets::redDot);
         }},
    };
    for (const Row& row : rows) {
        field();
        row.change(*this);
        expectSamePicture(*level, row.what);
        Bullet::killAllBullets();
        // These settings belong to the layer and outlive the bullets, so they are reset separately
        // before the next row.
        level->bulletLayer->setAlpha(1);
        level->bulletLayer->setBlendMode(pf::BlendMode::Auto);
        level->bulletLayer->setFilter(nullptr);
    }
}

TEST_F(BulletDrawTableTest, SettingsThatChangeTheBulletsLookAreDrawnAlike) {
    struct Row {
        const char* what;
        // Points at the global option, so that one loop can turn each on and off again.
        bool* setting;
    };
    for (const Row& row : {Row{"hit boxes", &Options::showHitboxes}, Row{"pure dots", &Options::pureDots},
                           Row{"screen blending", &Options::screenBlendMode}}) {
        *row.setting = true;
        // Alternates two kinds: even shots are red dots, odd ones pale balls.
        for (int k = 0; k < 20; ++k)
            fire(100 + k * 20, 200, k * 18, 1, k % 2 ? Bullets::paleBall : Bullets::redDot);
        frame();
        frame();
        expectSamePicture(*level, row.what);
        *row.setting = false;
        Bullet::killAllBullets();
    }
}

TEST_F(BulletDrawTableTest, PlainBulletsDrawFromTheirRecordsAndOthersByTheTree) {
    FieldPlayer& p = addPlayer(700, 500);
    Bullet& plain = fire(100, 100, 0, 1, Bullets::redDot);
    Bullet& pulsing = fire(150, 100, 0, 1, Bullets::paleBall);
    Bullet& grazed = fire(200, 100, 0, 0, Bullets::redDot);
    Bullet& ending = fire(250, 100, 0, 0, Bullets::redDot);
    // One frame brings the four bullets into ordinary flight before two of them are disturbed.
    frame();
    grazed.graze(p);
    ending.fadeAnimation();
    EXPECT_TRUE(drawnFromRecord(plain));
    EXPECT_TRUE(drawnFromRecord(pulsing));
    EXPECT_FALSE(drawnFromRecord(grazed)); // its image is pulsing under the graze tween
    EXPECT_FALSE(drawnFromRecord(ending));
    // Once the graze pulse is over the record is taken again.
    for (int f = 0; f < 40; ++f)
        frame();
    // The graze tween must have let go of the image by now; while it holds on, the bullet is left
    // to the tree.
    EXPECT_FALSE(grazed.image()->hasTweenLinks());
    EXPECT_TRUE(drawnFromRecord(grazed));
    expectSamePicture(*level, "after the graze pulse");
    // A bullet made in a slot that held an ending draws from its record again.
    ending.kill();
    EXPECT_FALSE(drawnFromRecord(ending));
    // Points the ring at the slot of the killed bullet, so the next shot reuses that same object.
    level->bulletIndex = std::size_t(ending.index);
    Bullet& again = fire(300, 300, 0, 1, Bullets::blueDot);
    EXPECT_EQ(&again, &ending);
    EXPECT_TRUE(drawnFromRecord(again));
}

// Checks the lookup from address to slot at the borders of each pooled object. Some pointers
// passed in lead into the middle of a bullet or past the pool and serve as addresses only, so
// slotOf must not read through them.
TEST_F(BulletDrawTableTest, EveryPoolObjectIsFoundInItsOwnSlot) {
    const BulletDrawTable& table = BulletDrawTable::instance();
    for (std::size_t slot = 0; slot < Bullet::SLOTS; ++slot) {
        const Bullet& b = Bullet::pooled(slot);
        ASSERT_EQ(table.slotOf(&b), long(slot));
        // Its last byte is still its own slot; the byte before it the slot before.
        const auto* last =
            reinterpret_cast<const pf::DisplayObject*>(reinterpret_cast<const char*>(&b + 1) - 1);
        ASSERT_EQ(table.slotOf(last), long(slot));
        // Slot 0 has no neighbour before it.
        if (slot > 0) {
            const auto* before =
                reinterpret_cast<const pf::DisplayObject*>(reinterpret_cast<const char*>(&b) - 1);
            ASSERT_EQ(table.slotOf(before), long(slot) - 1);
        }
    }
    // The address just past the last bullet is already outside: the upper bound is exclusive.
    EXPECT_EQ(
        table.slotOf(reinterpret_cast<const pf::DisplayObject*>(&Bullet::pooled(Bullet::SLOTS - 1) + 1)), -1);
    // An image on the stack, well away from the pool, must be turned down as well.
    const pf::Image stray(nullptr);
    EXPECT_EQ(table.slotOf(&stray), -1);
}
