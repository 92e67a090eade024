// Test entry: no test needs a display or a sound card.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/assets/LibraryCaches.h"
#include "support/FreshState.h"

namespace {
// Every test starts from the start-up state, whichever tests ran before it in this process.
class FreshStatePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetClassState(); }
};
} // namespace

int main(int argc, char** argv) {
    const pf::LibraryCaches caches; // goes last
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    return RUN_ALL_TESTS();
}
