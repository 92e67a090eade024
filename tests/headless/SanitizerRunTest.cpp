// A whole run of the runner ends clean, level and all: the teardown at exit touches nothing already gone.
// In the sanitizer build the runs go under the shipped leak suppressions, which hide nothing of ours: the
// programs free cairo's and fontconfig's caches at exit, so a leak made inside those libraries counts too.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

struct Outcome {
    int code = -1;
    std::string said; // standard error
};

Outcome runWithSuppressions(const std::string& command) {
    const fs::path err = fs::temp_directory_path() / ("torvasse2-sanitized-" + std::to_string(::getpid()) + ".txt");
    const std::string env = "LSAN_OPTIONS=suppressions=" + std::string(TORVASSE2_LSAN_SUPPRESSIONS) + " ";
    Outcome o;
    o.code = WEXITSTATUS(std::system((env + command + " >/dev/null 2>" + err.string()).c_str()));
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    o.said = text.str();
    fs::remove(err);
    return o;
}

// This test binary alone running one test, the sanitizer's report on its standard error. The libraries are
// built without frame pointers, so the fast unwinder would stop a leak's stack at their first frame.
Outcome runAlone(const std::string& test) {
    return runWithSuppressions("ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 /proc/" +
                               std::to_string(::getpid()) +
                               "/exe --gtest_also_run_disabled_tests --gtest_filter=SanitizerRun." + test);
}

// Kept out of the register the next leak check scans.
void* volatile lost = nullptr;

} // namespace

TEST(SanitizerRun, ALevelWithBulletsFoesAndTextsEndsWithExitZero) {
    // A boss fight fills the bullet pool and draws its texts; four players, so every player path runs.
    const Outcome o = runWithSuppressions(std::string(TORVASSE2_HEADLESS_BIN) +
                                          " --world 1 --slot 5 --players 4 --cheats invincibility --frames 900");
    EXPECT_EQ(o.code, 0) << o.said;
    // Without halt_on_error (the test preset sets it) the undefined-behaviour checks only print.
    for (const char* report : {"Sanitizer", "runtime error"})
        EXPECT_EQ(o.said.find(report), std::string::npos) << o.said;
}

// Run by the next test in a process of its own: a leak of our own that the suppressions must not hide.
TEST(SanitizerRun, DISABLED_LeaksOnPurpose) {
    for (int i = 0; i < 64; ++i) lost = new char[1000 + i];
    lost = nullptr;
}

TEST(SanitizerRun, AnOwnLeakStillFailsTheRun) {
    if (!SANITIZED) GTEST_SKIP() << "only the sanitizer build checks for leaks";
    const Outcome o = runAlone("DISABLED_LeaksOnPurpose");
    EXPECT_NE(o.code, 0) << o.said;
    EXPECT_NE(o.said.find("LeakSanitizer: detected memory leaks"), std::string::npos) << o.said;
    EXPECT_NE(o.said.find("DISABLED_LeaksOnPurpose"), std::string::npos) << o.said;
}

#ifdef __SANITIZE_ADDRESS__
namespace {
cairo_surface_t* volatile lostSurface = nullptr;
} // namespace

// Run by the next test in a process of its own: a surface of ours never destroyed, made and lost inside
// cairo, which the suppressions must not hide either.
TEST(SanitizerRun, DISABLED_LeaksACairoSurface) {
    lostSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    ASSERT_EQ(cairo_surface_status(lostSurface), CAIRO_STATUS_SUCCESS);
    lostSurface = nullptr;
}

TEST(SanitizerRun, ALeakedCairoSurfaceFailsTheRun) {
    const Outcome o = runAlone("DISABLED_LeaksACairoSurface");
    EXPECT_NE(o.code, 0) << o.said;
    EXPECT_NE(o.said.find("LeakSanitizer: detected memory leaks"), std::string::npos) << o.said;
    EXPECT_NE(o.said.find("libcairo.so"), std::string::npos) << o.said;
    EXPECT_NE(o.said.find("DISABLED_LeaksACairoSurface"), std::string::npos) << o.said;
}
#endif
