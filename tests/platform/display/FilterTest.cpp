/*
 * Checks the colour matrix and pixelate filters on single values, without drawing. Colours are
 * 0xAARRGGBB, and brightness is a fraction of full scale added to red, green and blue. The matrix
 * filter can also tell whether it is still a plain brightness change, and by how much.
 */
#include <gtest/gtest.h>

#include "platform/display/Filter.h"

using namespace pf;

TEST(ColorMatrixFilter, BrightnessAddsToEachColourAndKeepsAlpha) {
    struct Case {
        float v;
        uint32_t in, out;
    };
    // 0.8 of 255 is 204 or 0xCC, so 0x10 becomes 0xDC. Sums past 0xFF are clamped, as with red in
    // the second case.
    const Case cases[] = {{0.8f, 0xFF102030, 0xFFDCECFC},
                          {0.5f, 0x80FF0000, 0x80FF8080},
                          {-0.25f, 0xFF808080, 0xFF404040},
                          {0.5f, 0x00000000, 0x00808080}};
    for (const Case& c : cases) {
        ColorMatrixFilter f;
        f.adjustBrightness(c.v);
        float v = 0;
        EXPECT_TRUE(f.isBrightnessOnly(&v));
        EXPECT_FLOAT_EQ(v, c.v);
        uint32_t got = f.apply(c.in);
        // Compared byte by byte with a tolerance of 1, as products such as 0.5 * 255 = 127.5 fall
        // between two values.
        for (int s : {24, 16, 8, 0})
            EXPECT_NEAR(int((got >> s) & 0xFF), int((c.out >> s) & 0xFF), 1)
                << std::hex << c.in << " " << got;
    }
}

TEST(ColorMatrixFilter, ConcatenatesAndTellsOtherMatricesApart) {
    ColorMatrixFilter f;
    f.adjustBrightness(0.2f);
    f.adjustBrightness(0.3f);
    float v = 0;
    ASSERT_TRUE(f.isBrightnessOnly(&v));
    EXPECT_NEAR(v, 0.5f, 1e-6);
    // Swap red and blue: no longer a plain brightness change.
    f.concat({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    EXPECT_FALSE(f.isBrightnessOnly(nullptr));
    EXPECT_EQ(f.apply(0xFF000000) & 0xFFFFFF, 0x808080u); // brightness first, then the swap
    f.reset();
    EXPECT_EQ(f.apply(0x12345678), 0x12345678u);
}

TEST(PixelateFilter, KeepsASensibleSize) {
    // Sizes are held between 1 and 64.
    for (auto [in, out] : {std::pair{2, 2}, {4, 4}, {0, 1}, {-3, 1}, {1000, 64}})
        EXPECT_EQ(PixelateFilter(in).pixelSize(), out) << in;
}
