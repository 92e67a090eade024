// The game's own marker table against what the wave spawners ask of it.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "spawning/FormationFixture.h"

namespace {

// One formation frame and how many foes to spawn on it. With indexAt left empty, the slot index
// simply runs on from wherever selecting the frame put it.
struct Selection {
    int frame;
    int foes;
    // Slot numbers the spawner sets the index to before given foes (by 0-based foe number).
    std::vector<std::pair<int, int>> indexAt = {};
};

// Shared by the placement test and the sheet, so a frame added here is both checked and drawn. It
// must also be entered in CROSSINGS or LEAVING below if its slots lack a mid or need an end.
std::vector<Selection> selections() {
    std::vector<Selection> s = {
        {2, 20}, {5, 12}, {6, 14}, {7, 14}, {46, 14}, {9, 12}, {52, 12}, {10, 12}, {11, 12}, {47, 12},
        {12, 8}, {49, 8}, {50, 8}, {51, 8}, {15, 9}, {16, 9}, {17, 13}, {18, 9}, {20, 18}, {22, 20},
        {28, 9}, {29, 9}, {30, 1}, {48, 1}, {31, 4}, {34, 15}, {35, 12}, {36, 14}, {37, 24}, {38, 24},
        {39, 32}, {40, 10}, {41, 10}, {43, 21}, {44, 20}, {45, 20}, {53, 8}, {54, 20}, {55, 12}};
    // Foe 0 takes the index as the selection left it; before foe 1 the index is set to 2.
    for (int frame : {25, 33, 42, 56}) s.push_back({frame, 2, {{1, 2}}});
    // The big gallery: pairs into slots 1-2, then pairs into slots 3-4, each pair from its first slot.
    Selection gallery{23, 20};
    // Foes 0, 2, 4, 6 and 8 start again at slot 1; the odd foe after each has no entry and runs on
    // to slot 2.
    for (int k = 0; k < 5; ++k) gallery.indexAt.push_back({2 * k, 1});
    // The same for foes 10, 12, 14, 16 and 18 from slot 3, with the odd ones following on to slot
    // 4.
    for (int k = 5; k < 10; ++k) gallery.indexAt.push_back({2 * k, 3});
    s.push_back(gallery);
    return s;
}

// Frames whose slots go straight from start to end; the test demands that they have no mid.
const std::set<int> CROSSINGS{20, 22, 23, 37, 38, 39};
// Frames whose slots have a mid and must have an end as well. For a frame in neither set, an end
// is not looked at.
const std::set<int> LEAVING{12, 40, 41, 44, 45, 49, 50, 51};

// The field is 800 by 600 and its border belongs to it: x = 800 is still on the field, x = 801 is
// off it.
bool offField(const Formations::Point& p) { return p.x < 0 || p.x > 800 || p.y < 0 || p.y > 600; }

class FormationDataTest : public FormationTest {
protected:
    // The base comes first because it brings up the level and also installs its own small table,
    // which the default-built clip then replaces. A failed load here keeps the test body from
    // running.
    void SetUp() override {
        FormationTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
    }
};

} // namespace

TEST_F(FormationDataTest, EverySelectionPlacesAllItsFoesOnFittingPaths) {
    for (const Selection& sel : selections()) {
        SCOPED_TRACE("frame " + std::to_string(sel.frame));
        Formations::setFormation(sel.frame);
        const Formations& clip = *Formations::formations;
        for (int n = 0; n < sel.foes; ++n) {
            // This has to come before the index is read below, since the slot is later compared
            // with the value set here.
            for (auto [at, slot] : sel.indexAt)
                if (at == n) Formations::index = slot;
            const int before = Formations::index;
            // An assertion, not an expectation: a refused foe takes no slot, so the number worked
            // out next would mean nothing.
            ASSERT_NE(Foe::spawn<Dummy>(Dummy::Stats{.score = 0}, SpawnParams{}), nullptr) << "foe " << n;
            // Placing a foe leaves the index one past the slot it took, so the slot is one less. A
            // foe put on slot 3 leaves 4.
            const int k = Formations::index - 1;
            // Frames without set indices may have gaps in their numbering, and the search steps
            // over them, so k may then differ from the index before the spawn.
            if (!sel.indexAt.empty()) {
                EXPECT_EQ(k, before) << "foe " << n; // a set index is a slot
            }
            const auto start = clip.marker("start", k);
            ASSERT_TRUE(start) << "slot " << k << " foe " << n;
            EXPECT_TRUE(offField(*start)) << "slot " << k;
            const bool crossing = CROSSINGS.count(sel.frame) > 0;
            // Checks both directions at once: a crossing slot with a mid fails, and so does any
            // other slot without one.
            EXPECT_EQ(bool(clip.marker("mid", k)), !crossing) << "slot " << k;
            if (crossing || LEAVING.count(sel.frame)) {
                const auto end = clip.marker("end", k);
                ASSERT_TRUE(end) << "slot " << k;
                EXPECT_TRUE(offField(*end)) << "slot " << k;
            }
            // A foe comes to rest at its mid, so that point has to lie on the field, while start
            // and end lie outside it.
            if (const auto mid = clip.marker("mid", k)) {
                EXPECT_FALSE(offField(*mid)) << "slot " << k;
            }
        }
        // Clears the level before the next frame, so foes do not pile up in the foe table from one
        // selection to the next.
        for (Foe* f : lv().foes)
            if (f) f->kill();
    }
}

// Draws every selected frame as one tile of a sheet: the field, each slot's path from start (hollow)
// through mid (filled) to end (cross), numbered. TORVASSE2_FORMATION_SHEET names a file to keep it.
TEST_F(FormationDataTest, SheetShowsEverySelectedFrame) {
    // The set sorts the tiles by frame number and would merge a frame listed twice.
    std::set<int> frames;
    for (const Selection& sel : selections()) frames.insert(sel.frame);
    constexpr int COLS = 7, TILE_W = 260, TILE_H = 230;
    // The field shrinks to 200 by 150 in a 260 by 230 tile. The margins leave room for points up
    // to 120 field units off to either side, 180 above and 140 below.
    constexpr double S = 0.25, OX = 30, OY = 45; // field scale and its place in a tile
    // Rounds up to whole rows: 44 frames give 50 / 7 = 7 rows.
    const int rows = int(frames.size() + COLS - 1) / COLS;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, COLS * TILE_W, rows * TILE_H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.14);
    cairo_paint(cr);
    int tile = 0;
    for (int frame : frames) {
        Formations::setFormation(frame);
        const Formations& clip = *Formations::formations;
        // Both the remainder and the division are on integers, so tile 8 goes to column 1 of row
        // 1.
        const double tx = (tile % COLS) * TILE_W, ty = (tile / COLS) * TILE_H;
        ++tile;
        // Cairo intersects each new clip with the current one. Without this save and the restore
        // at the end of the tile, the second tile's clip would be empty and nothing more would be
        // drawn.
        cairo_save(cr);
        cairo_rectangle(cr, tx, ty, TILE_W, TILE_H);
        cairo_clip(cr);
        // Maps a field point to sheet pixels. In the first tile, (400, 300) becomes (30 + 100, 45
        // + 75) = (130, 120).
        auto at = [&](const Formations::Point& p, double& x, double& y) {
            x = tx + OX + p.x * S;
            y = ty + OY + p.y * S;
        };
        cairo_set_source_rgb(cr, 0.2, 0.28, 0.2);
        cairo_rectangle(cr, tx + OX, ty + OY, 800 * S, 600 * S);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, tx + 6, ty + 16);
        cairo_show_text(cr, ("frame " + std::to_string(frame)).c_str());
        int drawn = 0;
        // Goes through every slot number, not just those the spawners reach, and skips gaps.
        for (int k = 1; k <= Formations::MAX_SLOT; ++k) {
            const auto start = clip.marker("start", k);
            if (!start) continue;
            ++drawn;
            const auto mid = clip.marker("mid", k), end = clip.marker("end", k);
            double x = 0, y = 0;
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0.6, 0.8, 1, 0.7);
            at(*start, x, y);
            cairo_move_to(cr, x, y);
            if (mid) {
                at(*mid, x, y);
                cairo_line_to(cr, x, y);
            }
            // Cairo applies the colour when the path is stroked, so a slot with an end gets its
            // whole line in this colour.
            if (end) {
                cairo_set_source_rgba(cr, 1, 0.6, 0.4, 0.7);
                at(*end, x, y);
                cairo_line_to(cr, x, y);
            }
            cairo_stroke(cr);
            // x and y hold the last point of the path by now, so the start is mapped again. The
            // stroke above emptied the path, which keeps the arc from being joined to it by a
            // line.
            at(*start, x, y);
            cairo_arc(cr, x, y, 3, 0, 6.2832);
            cairo_stroke(cr);
            if (mid) {
                at(*mid, x, y);
                cairo_set_source_rgb(cr, 1, 0.9, 0.3);
                cairo_arc(cr, x, y, 4, 0, 6.2832);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_font_size(cr, 8);
                cairo_move_to(cr, x + 4, y - 3);
                cairo_show_text(cr, std::to_string(k).c_str());
            }
            if (end) {
                at(*end, x, y);
                cairo_set_source_rgb(cr, 1, 0.4, 0.3);
                cairo_move_to(cr, x - 3, y - 3);
                cairo_line_to(cr, x + 3, y + 3);
                cairo_move_to(cr, x + 3, y - 3);
                cairo_line_to(cr, x - 3, y + 3);
                cairo_stroke(cr);
            }
        }
        // A frame without a single start point would leave an empty tile and fails here.
        EXPECT_GT(drawn, 0) << "frame " << frame;
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    TempDir scratch;
    const char* keep = std::getenv("TORVASSE2_FORMATION_SHEET");
    const std::string path = keep ? keep : (scratch.path / "formations.png").string();
    // Only an expectation, so the surface is still destroyed when writing fails.
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    // If no file was written, file_size throws, which fails the test too.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

// Every spawner at the largest counts the level scripts and survival use: no foe is refused.
TEST_F(FormationDataTest, EverySpawnerPlacesAllItsFoes) {
    // One kind fills every role, so the counts depend on the spawner and its slots alone. Being
    // constexpr, it can be used in the lambdas below without a capture, which lets them convert to
    // plain function pointers.
    constexpr FoeKind K = kindOf<Dummy>;
    struct Case {
        const char* name;
        void (*spawn)();
        int foes;
    };
    // The expected count follows from the arguments where a spawner takes a length: DIAGONAL with
    // 6 builds 4 x 6 = 24, GROUPED_WAVES_FROM_MIDDLE 6 x 3 = 18, SHOOTING_GALLERY_BIG 2 x (5 + 5)
    // = 20.
    const Case cases[] = {
        {"TWO_ROWS", [] { Waves::TWO_ROWS(K, K); }, 14},
        {"THREE_ROWS", [] { Waves::THREE_ROWS(K, K, K); }, 21},
        {"TWO_SPLIT_ROWS", [] { Waves::TWO_SPLIT_ROWS(K, K); }, 12},
        {"TWO_SPLIT_ROWS_PLUS", [] { Waves::TWO_SPLIT_ROWS_PLUS(K, K, K); }, 13},
        {"BENT_WALL", [] { Waves::BENT_WALL(K, K); }, 14},
        {"BENT_WALL alt", [] { Waves::BENT_WALL(K, K, 0, 0, 0, true); }, 14},
        {"SHORT_COLUMNS_PLUS", [] { Waves::SHORT_COLUMNS_PLUS(K, K, K); }, 9},
        {"STRONG_WALL", [] { Waves::STRONG_WALL(K, K, K); }, 9},
        {"MIX_OF_FOES", [] { Waves::MIX_OF_FOES(K, K, K, K, K); }, 12},
        {"TWO_COLUMNS 0", [] { Waves::TWO_COLUMNS(K, K, 0); }, 8},
        {"TWO_COLUMNS 1", [] { Waves::TWO_COLUMNS(K, K, 1); }, 8},
        {"TWO_COLUMNS 2", [] { Waves::TWO_COLUMNS(K, K, 2); }, 8},
        {"TWO_COLUMNS 3", [] { Waves::TWO_COLUMNS(K, K, 3); }, 8},
        {"SKEWED_COLUMNS", [] { Waves::SKEWED_COLUMNS(K, K); }, 10},
        {"SKEWED_COLUMNS alt", [] { Waves::SKEWED_COLUMNS(K, K, true); }, 10},
        {"SKEWED_COLUMNS_DOUBLE", [] { Waves::SKEWED_COLUMNS_DOUBLE(K, K, K, K); }, 20},
        {"SKEWED_COLUMNS_DOUBLE alt", [] { Waves::SKEWED_COLUMNS_DOUBLE(K, K, K, K, true); }, 20},
        {"SPACE_INVADERS", [] { Waves::SPACE_INVADERS(K, K, K, K); }, 20},
        {"SPACE_INVADERS alt", [] { Waves::SPACE_INVADERS(K, K, K, K, K, 0, 0, {}, {}, true); }, 20},
        {"WINGS_PLUS", [] { Waves::WINGS_PLUS(K, K, K); }, 12},
        {"WINGS_PLUS alt", [] { Waves::WINGS_PLUS(K, K, K, 0, 0, 0, true); }, 12},
        {"BOSS_WITH_WINGS", [] { Waves::BOSS_WITH_WINGS(K, K, 0, 0); }, 9},
        {"SPLIT_DIAMOND", [] { Waves::SPLIT_DIAMOND(K, K); }, 12},
        {"SPLIT_DIAMOND alt", [] { Waves::SPLIT_DIAMOND(K, K, true); }, 12},
        {"DIAMOND", [] { Waves::DIAMOND(K, K, K); }, 9},
        {"DIAMOND loose", [] { Waves::DIAMOND(K, K, K, true); }, 9},
        {"PLUS_SIGN", [] { Waves::PLUS_SIGN(K, K); }, 12},
        {"HEART", [] { Waves::HEART(K, K); }, 14},
        {"SPIKEBALL", [] { Waves::SPIKEBALL(K, K, K); }, 15},
        {"DIAGONAL", [] { Waves::DIAGONAL(K, K, 6); }, 24},
        {"DIAGONAL alt", [] { Waves::DIAGONAL(K, K, 6, true); }, 24},
        {"DIAGONAL_DOUBLE", [] { Waves::DIAGONAL_DOUBLE(K, K, 8); }, 32},
        {"TWIN_WAVES_FROM_MIDDLE", [] { Waves::TWIN_WAVES_FROM_MIDDLE(K, 18); }, 18},
        {"GROUPED_WAVES_FROM_MIDDLE", [] { Waves::GROUPED_WAVES_FROM_MIDDLE(K, 6, 0.8, 3); }, 18},
        {"SHOOTING_GALLERY", [] { Waves::SHOOTING_GALLERY(K, K, 10); }, 20},
        {"SHOOTING_GALLERY_BIG", [] { Waves::SHOOTING_GALLERY_BIG(K, K, K, K, 5, 5); }, 20},
        {"MINIBOSS", [] { Waves::MINIBOSS(K); }, 1},
        {"MINIBOSS low", [] { Waves::MINIBOSS(K, true); }, 1},
        {"MINIBOSS_DOUBLE", [] { Waves::MINIBOSS_DOUBLE(K, K); }, 2},
        {"MINIBOSS_DOUBLE x2", [] { Waves::MINIBOSS_DOUBLE(K, K, true); }, 2},
        {"MINIBOSS_DOUBLE x2b", [] { Waves::MINIBOSS_DOUBLE(K, K, false, true); }, 2},
        {"MINIBOSS_DOUBLE x2d", [] { Waves::MINIBOSS_DOUBLE(K, K, false, false, {}, {}, {}, true); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No level frames run between this call and the count, so a foe counts as soon as it is
        // built, even if its delay still hides it. A refused foe never enters the table and makes
        // the count fall short.
        c.spawn();
        int n = 0;
        for (Foe* f : lv().foes)
            if (f) {
                ++n;
                // Killing while counting leaves the level clear for the next spawner.
                f->kill();
            }
        EXPECT_EQ(n, c.foes);
    }
}
