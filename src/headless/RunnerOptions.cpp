/*
 * Turns the runner's argument strings into a filled RunnerOptions, or into the first error met.
 * One pass reads the arguments left to right, an option that takes a value using up the argument
 * after it. Checks that span several options wait until the pass is over, so related options may
 * come in either order. Only the comparison of the two output names consults the file system.
 */
#include "headless/RunnerOptions.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "headless/NumberText.h"

namespace headless {
namespace {

using NumberText::decimal;
using NumberText::whole;

// Empty items are dropped: "a,,b," gives a and b, and "," gives an empty list. Spaces stay part of
// an item.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) parts.push_back(item);
    return parts;
}

// The last dot must come after the last slash, so "shots.png/frame" has no extension and is
// refused, while "shots/frame.PNG" passes.
bool isPngName(const std::string& name) {
    const auto dot = name.rfind('.');
    const auto slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = name.substr(dot + 1);
    // tolower is undefined for a negative char other than EOF, which a non-ASCII byte can be,
    // hence the cast.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png";
}

// Whether two names given for output files name one file (./a and a, a link and its target).
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ea, eb;
    // weakly_canonical follows links in the part of the path that exists and tidies the rest by
    // text, so an output not yet written can still be compared.
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    if (!ea && !eb) return pa == pb;
    // If either path cannot be resolved, the names are compared as text: "./a" still equals "a",
    // but links are not followed.
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

} // namespace

ParseResult parseRunnerOptions(const std::vector<std::string>& args) {
    RunnerOptions o;
    std::vector<std::string> needWorld; // run choices given, which mean nothing without a level to start
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    std::set<std::string> given; // a second value would silently win over the first
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Values are used up by value() below, so only arguments in option position are counted
        // here.
        if (a.starts_with("--") && !given.insert(a).second) return fail(a + " is given twice");
        // Moves i onto the value, and the loop's own step then passes it; `a` stays bound to the
        // option name. The next argument is taken whatever it looks like: "--report --gate" names
        // a file "--gate".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        // Noted by name because the fields can't tell: "--wave 1" leaves the same value as the
        // default.
        if (a == "--wave" || a == "--difficulty" || a == "--players" || a == "--characters" || a == "--dialogue")
            needWorld.push_back(a);
        if (a == "--frames") {
            if (!value(v) || !whole(v, 0, 100'000'000, n))
                return fail("--frames needs a whole number from 0 to 100000000 (10^8)");
            o.frames = static_cast<int>(n);
        } else if (a == "--dt") {
            // decimal() has already refused nan and infinity, so these two comparisons settle the
            // range.
            if (!value(v) || !decimal(v, o.dt) || o.dt <= 0 || o.dt > 1)
                return fail("--dt needs a decimal frame time in seconds, above 0 and at most 1");
        } else if (a == "--seed") {
            if (!value(v) || !whole(v, 0, 1ll << 62, n))
                return fail("--seed needs a whole number from 0 to 4611686018427387904 (2^62)");
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
            if (!isPngName(o.screenshot)) return fail("--screenshot writes PNG: name the file .png");
        } else if (a == "--atlas-sheet") {
            if (!value(o.atlasSheetDir) || o.atlasSheetDir.empty()) return fail("--atlas-sheet needs a folder");
        } else if (a == "--world") {
            // Starting at 1 keeps 0 free to mean "not given", which the checks after the loop rely
            // on; the slot does the same.
            if (!value(v) || !whole(v, 1, 10, n)) return fail("--world needs a world from 1 to 10");
            o.world = static_cast<int>(n);
        } else if (a == "--slot") {
            if (!value(v) || !whole(v, 1, 7, n)) return fail("--slot needs a level slot from 1 to 7");
            o.slot = static_cast<int>(n);
        } else if (a == "--wave") {
            // Ten waves and three bonus waves: a level never asks for a later one.
            if (!value(v) || !whole(v, 1, 13, n)) return fail("--wave needs a wave number from 1 to 13");
            o.wave = static_cast<int>(n);
        } else if (a == "--difficulty") {
            if (!value(v) || (v != "Normal" && v != "Hard" && v != "Heavenly"))
                return fail("--difficulty needs Normal, Hard or Heavenly");
            o.difficulty = v;
        } else if (a == "--players") {
            if (!value(v) || !whole(v, 1, 4, n)) return fail("--players needs a number from 1 to 4");
            o.players = static_cast<int>(n);
        } else if (a == "--characters") {
            if (!value(v) || splitList(v).empty()) return fail("--characters needs a comma-separated list");
            o.characters = splitList(v);
            if (o.characters.size() > 4) return fail("--characters names at most four characters, one per player");
        } else if (a == "--dialogue") {
            o.dialogue = true;
        } else if (a == "--launcher") {
            o.launcher = true;
        } else if (a == "--gate") {
            o.gate = true;
        } else if (a == "--cheats") {
            // Unlike --characters, an empty list is accepted and leaves no cheats named.
            if (!value(v)) return fail("--cheats needs a comma-separated list");
            o.cheats = splitList(v);
            std::set<std::string> named;
            for (const std::string& cheat : o.cheats)
                if (!named.insert(cheat).second) return fail("--cheats names \"" + cheat + "\" twice");
        } else if (a == "--stage") {
            if (!value(v) || (v != "1080x600" && v != "800x600"))
                return fail("--stage needs 1080x600 (widescreen) or 800x600");
            // Either format sets the optional, so 800x600 gives false, which differs from unset.
            o.widescreen = v == "1080x600";
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file name");
        } else if (a == "--report") {
            if (!value(o.reportFile) || o.reportFile.empty()) return fail("--report needs a file name");
        } else if (a == "--settings") {
            if (!value(o.settingsFile) || o.settingsFile.empty()) return fail("--settings needs a file name");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if ((o.world == 0) != (o.slot == 0)) return fail("--world and --slot go together");
    // World and slot are both set or both 0 by now, so testing one is enough.
    if (o.world == 0 && !needWorld.empty()) return fail(needWorld.front() + " needs --world and --slot");
    // Players defaults to 1, so "--characters a,b" alone fails with 2 against 1; naming fewer
    // characters than players passes.
    if (o.characters.size() > std::size_t(o.players))
        return fail("--characters names " + std::to_string(o.characters.size()) + " characters for " +
                    std::to_string(o.players) + (o.players == 1 ? " player" : " players") +
                    " (--players sets how many play)");
    if (!o.reportFile.empty() && !o.screenshot.empty() && sameFile(o.reportFile, o.screenshot))
        return fail("--report and --screenshot name the same file");
    return ParseResult{o, {}};
}

} // namespace headless
