#include <gtest/gtest.h>

#include <cstdlib>

#include "core/backgrounds/BGs.h"
#include "core/backgrounds/BackgroundRows.h"

namespace {

int channel(uint32_t p, int shift) {
    return int((p >> shift) & 0xFF);
}

// Mean colour difference per pixel between two bitmap rows.
double rowDifference(const pf::Bitmap& b, int r1, int r2) {
    long total = 0;
    for (int x = 0; x < b.width; ++x) {
        uint32_t p = b.at(x, r1), q = b.at(x, r2);
        for (int s : {0, 8, 16, 24})
            total += std::abs(channel(p, s) - channel(q, s));
    }
    return double(total) / b.width;
}

// The scrolling copies lie one period apart: the art must repeat with that period or a seam shows.
void expectRepeatsWithPeriod(int frame, int period) {
    pf::Bitmap b = BGs::render(frame);
    ASSERT_EQ(b.width, 800);
    ASSERT_EQ(b.height, 1200);
    if (period >= b.height) return;
    double worst = 0;
    for (int r = 0; r + period < b.height; r += 7)
        worst = std::max(worst, rowDifference(b, r, r + period));
    EXPECT_LT(worst, 6.0) << "frame " << frame << " does not repeat every " << period << " px";
}

} // namespace

TEST(BGs, StageFramesAreOpaqueAndRepeatWithTheirPeriod) {
    for (const BgStageRow* row : bgrows::ALL_BGS_2) {
        SCOPED_TRACE(std::string(row->name));
        pf::Bitmap b = BGs::render(row->frame);
        int transparent = 0;
        for (uint32_t p : b.pixels)
            transparent += (p >> 24) != 0xFF;
        EXPECT_EQ(transparent, 0);
        expectRepeatsWithPeriod(row->frame, row->height);
    }
}

TEST(BGs, LayerFramesLeaveTheFieldVisibleAndRepeat) {
    for (const BgLayerRow* row : bgrows::ALL_LAYERS) {
        SCOPED_TRACE(std::string(row->name));
        pf::Bitmap b = BGs::render(row->frame);
        long covered = 0;
        for (uint32_t p : b.pixels)
            covered += (p >> 24) > 0x10;
        EXPECT_GT(covered, 0) << "an empty layer";
        EXPECT_LT(double(covered) / double(b.pixels.size()), 0.6) << "a layer hiding most of the stage";
        if (row->speed != 0) expectRepeatsWithPeriod(row->frame, row->height);
    }
}

TEST(BGs, EveryRowNamesAFrameTheClipHas) {
    for (const BgStageRow* row : bgrows::ALL_BGS_2) {
        EXPECT_TRUE(BGs::hasFrame(row->frame)) << row->name;
        if (row->layer) {
            EXPECT_TRUE(BGs::hasFrame(row->layer->frame)) << row->name;
        }
    }
    EXPECT_FALSE(BGs::hasFrame(50));
    pf::Bitmap none = BGs::render(50);
    for (uint32_t p : none.pixels)
        ASSERT_EQ(p >> 24, 0u);
}
