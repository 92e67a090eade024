/*
 * Checks the dialogue file against fixed expectations and returns the problems found as readable
 * strings. checkText() parses the text and runs a Checker over the level scenes, the tips and the
 * beginner tips. line() tests a single record for all three, while portraits() judges a scene as a
 * whole and adds to totals that are compared after the last scene. Checking goes on after a
 * problem where it can, so one mistake may yield several messages. checkDataDir() also loads the
 * same text through Dialogue, which replaces the shared dialogue table.
 */
#include "text/DialogueCheck.h"

#include "text/Dialogue.h"
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

// Lines per scene: A count, then B count (-1 where the level has no closing scene), per world and level.
constexpr int LINES[10][7][2] = {
    {{9, 5}, {3, 3}, {6, 2}, {3, 3}, {6, 5}, {5, 4}, {4, -1}},
    {{7, 4}, {4, 3}, {6, 3}, {3, 3}, {6, 4}, {4, 5}, {3, -1}},
    {{4, 3}, {4, 7}, {4, 3}, {7, 5}, {4, 4}, {3, 3}, {3, -1}},
    {{4, 6}, {4, 3}, {6, 3}, {4, 4}, {7, 6}, {5, 5}, {4, -1}},
    {{7, 3}, {4, 3}, {6, 3}, {4, 4}, {5, 7}, {4, 3}, {3, -1}},
    {{6, 4}, {3, 5}, {7, 6}, {5, 3}, {5, 6}, {3, 2}, {3, -1}},
    {{7, 3}, {6, 5}, {6, 2}, {9, 0}, {5, 5}, {4, 4}, {3, -1}},
    {{5, 3}, {5, 4}, {6, 2}, {5, 4}, {5, 6}, {7, 5}, {3, -1}},
    {{5, 2}, {5, 5}, {6, 4}, {3, 5}, {4, 7}, {4, 3}, {4, -1}},
    {{5, 4}, {6, 3}, {5, 7}, {5, 4}, {11, 9}, {7, -1}, {4, -1}},
};

// Portrait blocks in roster order, with the lines each character speaks and the scenes it speaks in.
struct Speaker {
    const char* id;
    // Both ends of a block are included. The expected lines add up to 588, the sum of the counts
    // above; 12 tip lines and 4 beginner tips bring that to the 604 names checkDataDir() expects.
    int first, last, lines, scenes;
};
constexpr Speaker SPEAKERS[] = {
    {"brodin", 1, 20, 141, 94},    {"zelvia", 21, 40, 145, 88},   {"kestor", 41, 61, 144, 91},
    {"imri", 62, 82, 114, 83},     {"tumbix", 83, 92, 37, 33},    {"drytumbix", 93, 99, 3, 3},
    {"zeriveraza", 100, 105, 4, 2}, {"selvine", 106, 111, 0, 0},
};
// Values inside the blocks that no level scene may use; the other values from 1 to 105 must each
// appear at least once.
const std::set<int> UNUSED_VALUES = {82, 90, 95, 96, 97, 98, 99, 102, 103};

const std::map<std::string, std::vector<int>> FIXED_SCENES = {
    {"level1_1A", {63, 17, 74, 70, 24, 3, 84, 41, 2}},
    {"level4_5A", {47, 7, 29, 64, 46, 47, 66}},
    {"level10_5A", {41, 5, 42, 29, 13, 7, 66, 57, 24, 22, 14}},
};
// The scenes in which one portrait value speaks two lines.
const std::map<std::string, int> REPEATED = {{"level3_4A", 34}, {"level4_1B", 34}, {"level4_5A", 47},
                                             {"level4_5B", 64}, {"level6_3B", 81}, {"level8_3A", 7},
                                             {"level9_2B", 22}};

const std::array<const char*, 12> TIP_NAMES = {
    "Dialogue_tip_shoot",    "Dialogue_tip_hitbox",   "Dialogue_tip_bombs",    "Dialogue_tip_focus",
    "Dialogue_tip_waves",    "Dialogue_tip_perfect",  "Dialogue_tip_scoring",  "Dialogue_tip_recovery",
    "Dialogue_tip_graze",    "Dialogue_tip_rank",     "Dialogue_tip_time",     "Dialogue_tip_triangles"};
const std::array<const char*, 4> BEGINNER = {"noobtip_bomb", "noobtip_focus", "noobtip_sub", "noobtip_perfect"};

// Gives the index in SPEAKERS, or -1 for a value outside the blocks. The eight in the loop must
// match the table's length, and so must the arrays of totals in scenes().
int speakerOf(int value) {
    for (int i = 0; i < 8; ++i)
        if (value >= SPEAKERS[i].first && value <= SPEAKERS[i].last) return i;
    return -1;
}

// Decodes UTF-8 so that the length limits count characters, not bytes. The lead byte gives the
// sequence length and the top bits, and each following byte adds six more. For E4 B8 AD, 0x4
// becomes 0x138 and then 0x4E2D. Malformed input is not reported.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

struct Rules {
    // Limits for the Chinese text only. Lengths are in code points, line breaks included, and both
    // ends are allowed.
    int minLength, maxLength, maxTextLines;
};

class Checker {
public:
    std::vector<std::string> problems;

    void fail(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }

    // One line record: its name, portrait and six texts.
    bool line(const json& l, const std::string& where, const Rules& rules, std::string* name, int* portrait) {
        // The tests run left to right, so a field is read only once it is known to exist;
        // operator[] on a const json object must not be given a missing key. A false result means
        // the record cannot be used and the caller skips it, whereas faults in the texts are
        // reported and still return true.
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("portrait") ||
            !l["portrait"].is_number_integer() || !l.contains("text") || !l["text"].is_array()) {
            fail(where, "a line needs a name, a whole-number portrait and a text list");
            return false;
        }
        *name = l["name"].get<std::string>();
        *portrait = l["portrait"].get<int>();
        const auto& text = l["text"];
        if (text.size() != 6) {
            fail(where, "a line needs six texts, found " + std::to_string(text.size()));
            return false;
        }
        static const char* LANG[] = {"Chinese", "English", "Spanish", "Portuguese", "German", "French"};
        for (std::size_t c = 0; c < 6; ++c) {
            // Skipping empty texts here lets front() and back() below rely on at least one
            // character.
            if (!text[c].is_string() || text[c].get<std::string>().empty()) {
                fail(where, std::string("empty ") + LANG[c] + " text");
                continue;
            }
            const std::string t = text[c].get<std::string>();
            for (const char* tag : {"<", ">", "{", "}", "TODO", "TBD", "XXX", "FIXME", "???"})
                if (t.find(tag) != std::string::npos) fail(where, std::string(LANG[c]) + " text holds \"" + tag + "\"");
            if (t.front() == ' ' || t.back() == ' ' || t.back() == '\n')
                fail(where, std::string(LANG[c]) + " text begins or ends with a blank");
        }
        if (!text[0].is_string()) return true;
        const auto zh = codePoints(text[0].get<std::string>());
        const int length = static_cast<int>(zh.size());
        int breaks = 0;
        bool han = false;
        for (char32_t cp : zh) {
            breaks += cp == U'\n';
            // One character from the block 4E00 to 9FFF is enough; punctuation alone does not
            // count.
            han = han || (cp >= 0x4E00 && cp <= 0x9FFF);
        }
        if (length < rules.minLength || length > rules.maxLength)
            fail(where, "Chinese text is " + std::to_string(length) + " characters, allowed " +
                            std::to_string(rules.minLength) + " to " + std::to_string(rules.maxLength));
        if (breaks + 1 > rules.maxTextLines)
            fail(where, "Chinese text has " + std::to_string(breaks + 1) + " text lines, at most " +
                            std::to_string(rules.maxTextLines) + " allowed");
        if (!han) fail(where, "Chinese text holds no Chinese characters");
        return true;
    }

    void run(const json& doc) {
        if (!doc.is_object()) {
            fail("file", "not a JSON object");
            return;
        }
        // A missing section is replaced by an empty list, so it shows up as missing entries
        // instead of ending the run with an exception.
        scenes(doc.value("scenes", json::array()));
        tips(doc.value("tipLines", json::array()), doc.value("tips", json::array()));
        beginner(doc.value("beginnerTips", json::array()));
    }

private:
    void scenes(const json& list) {
        // Built in the required file order. The first row's last pair {4, -1} gives level1_7A with
        // four lines and no level1_7B, whereas {9, 0} in world 7 demands a level7_4B that is
        // present but empty.
        std::vector<std::pair<std::string, int>> expected;
        for (int w = 0; w < 10; ++w)
            for (int l = 0; l < 7; ++l)
                for (int s = 0; s < 2; ++s)
                    if (LINES[w][l][s] >= 0)
                        expected.emplace_back("level" + std::to_string(w + 1) + "_" + std::to_string(l + 1) +
                                                  (s ? "B" : "A"),
                                              LINES[w][l][s]);
        // The pointers refer to entries of list, which stays alive for the whole call. On a
        // duplicate key the first scene is the one kept and checked.
        std::map<std::string, const json*> byKey;
        std::vector<std::string> order;
        for (const auto& s : list) {
            if (!s.is_object() || !s.contains("key") || !s["key"].is_string() || !s.contains("lines") ||
                !s["lines"].is_array()) {
                fail("scenes", "a scene needs a key and a line list");
                continue;
            }
            const auto key = s["key"].get<std::string>();
            if (!byKey.emplace(key, &s).second) fail(key, "scene appears twice");
            order.push_back(key);
        }
        std::vector<std::string> expectedOrder;
        for (const auto& [key, n] : expected) expectedOrder.push_back(key);
        for (const auto& key : order)
            if (std::find(expectedOrder.begin(), expectedOrder.end(), key) == expectedOrder.end())
                fail(key, "no such scene is asked for");
        // Compared only while nothing else is wrong, since a malformed, repeated or unknown scene
        // would upset the order anyway. A missing scene is not reported until the loop below, so
        // it can bring this message as well as its own.
        if (problems.empty() && order != expectedOrder)
            fail("scenes", "scenes are not in the order world 1 to 10, level 1 to 7, A before B");

        std::array<int, 8> lines{}, scenesWith{};
        std::set<int> used;
        const Rules rules{2, 74, 5};
        for (const auto& [key, count] : expected) {
            const auto it = byKey.find(key);
            if (it == byKey.end()) {
                fail(key, "scene is missing");
                continue;
            }
            const auto& ls = (*it->second)["lines"];
            if (static_cast<int>(ls.size()) != count)
                fail(key, "has " + std::to_string(ls.size()) + " lines, expected " + std::to_string(count));
            std::vector<int> values;
            std::vector<std::string> names;
            for (std::size_t i = 0; i < ls.size(); ++i) {
                std::string name;
                int portrait = 0;
                if (line(ls[i], key + " line " + std::to_string(i + 1), rules, &name, &portrait)) {
                    values.push_back(portrait);
                    names.push_back(name);
                }
            }
            // With one record unusable the values no longer line up with the lines, so the scene's
            // portrait checks are skipped. Its lines are then absent from the totals, which can
            // bring further messages about speakers and unused values.
            if (values.size() != ls.size()) continue;
            portraits(key, values, names, lines, scenesWith, used);
        }
        for (int i = 0; i < 8; ++i) {
            if (lines[i] != SPEAKERS[i].lines)
                fail(SPEAKERS[i].id, "speaks " + std::to_string(lines[i]) + " lines, expected " +
                                         std::to_string(SPEAKERS[i].lines));
            if (scenesWith[i] != SPEAKERS[i].scenes)
                fail(SPEAKERS[i].id, "speaks in " + std::to_string(scenesWith[i]) + " scenes, expected " +
                                         std::to_string(SPEAKERS[i].scenes));
        }
        for (int v = 1; v <= 105; ++v)
            if (!UNUSED_VALUES.count(v) && !used.count(v)) fail("portraits", "value " + std::to_string(v) + " is never used");
    }

    void portraits(const std::string& key, const std::vector<int>& values, const std::vector<std::string>& names,
                   std::array<int, 8>& lines, std::array<int, 8>& scenesWith, std::set<int>& used) {
        if (const auto f = FIXED_SCENES.find(key); f != FIXED_SCENES.end() && values != f->second)
            fail(key, "portraits differ from the scene's fixed order");
        std::map<int, int> count;
        std::set<int> speakers;
        for (int v : values) {
            ++count[v];
            used.insert(v);
            const int s = speakerOf(v);
            // A value from 106 to 111 belongs to a speaker block yet is refused in level scenes;
            // tips and beginner tips accept it, as they ask only speakerOf().
            if (v < 1 || v > 105 || UNUSED_VALUES.count(v) || s < 0) {
                fail(key, "portrait value " + std::to_string(v) + " is not a level-scene face");
                continue;
            }
            ++lines[s];
            speakers.insert(s);
        }
        // The set counts a speaker once per scene, however many lines it has there.
        for (int s : speakers) ++scenesWith[s];
        if (!values.empty() && (speakers.size() < 2 || speakers.size() > 5))
            fail(key, std::to_string(speakers.size()) + " speakers, expected 2 to 5");
        const auto rep = REPEATED.find(key);
        for (const auto& [v, n] : count) {
            // REPEATED both permits and demands: 47 may speak twice in level4_5A, and the test
            // after the loop reports it if it does not. For other values two lines are one too
            // many, and three are refused in every scene.
            const bool allowed = rep != REPEATED.end() && rep->second == v;
            if (n > 2 || (n == 2 && !allowed))
                fail(key, "portrait value " + std::to_string(v) + " speaks " + std::to_string(n) + " lines");
        }
        if (rep != REPEATED.end() && count[rep->second] != 2)
            fail(key, "portrait value " + std::to_string(rep->second) + " must speak two lines");
        for (std::size_t i = 0; i + 1 < values.size(); ++i)
            if (values[i] == values[i + 1]) fail(key, "one portrait value on two adjacent lines");
        std::map<int, int> seen;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A value used once gives a plain name, such as Dialogue_level1_1A_63. One used twice
            // gets a running number: in level4_5A the first and sixth lines end in _47_1 and
            // _47_2. This keeps the names unique, which the loader insists on.
            std::string want = "Dialogue_" + key + "_" + std::to_string(values[i]);
            if (count[values[i]] == 2) want += "_" + std::to_string(++seen[values[i]]);
            if (names[i] != want) fail(key, "line " + std::to_string(i + 1) + " is named " + names[i] + ", expected " + want);
        }
    }

    void tips(const json& tipLines, const json& tipScenes) {
        // Holds just the names of records that line() accepted, so a tip scene naming a broken
        // line is reported as well.
        std::set<std::string> names;
        if (tipLines.size() != TIP_NAMES.size()) fail("tips", "expected 12 tip lines");
        for (std::size_t i = 0; i < tipLines.size(); ++i) {
            std::string name;
            int portrait = 0;
            const std::string where = "tip line " + std::to_string(i + 1);
            if (!line(tipLines[i], where, {38, 94, 4}, &name, &portrait)) continue;
            if (i < TIP_NAMES.size() && name != TIP_NAMES[i])
                fail(where, "is named " + name + ", expected " + TIP_NAMES[i]);
            if (speakerOf(portrait) < 0) fail(where, "portrait value " + std::to_string(portrait) + " is no face");
            names.insert(name);
        }
        // Ten scenes match Dialogue::buildList(), which takes entries 0 to 4 for world 1 and 5 to
        // 9 for world 2.
        if (!tipScenes.is_array() || tipScenes.size() != 10) {
            fail("TIPS", "expected 10 tip scenes");
            return;
        }
        std::set<std::string> usedNames;
        for (std::size_t i = 0; i < tipScenes.size(); ++i) {
            const auto& scene = tipScenes[i];
            if (!scene.is_array() || scene.empty()) {
                fail("TIPS " + std::to_string(i), "a tip scene needs at least one tip line");
                continue;
            }
            for (const auto& n : scene) {
                if (!n.is_string() || !names.count(n.get<std::string>()))
                    fail("TIPS " + std::to_string(i), "names an unknown tip line");
                else
                    usedNames.insert(n.get<std::string>());
            }
        }
        for (const auto& n : names)
            if (!usedNames.count(n)) fail("TIPS", n + " is in no tip scene");
    }

    void beginner(const json& list) {
        if (list.size() != BEGINNER.size()) fail("beginner tips", "expected 4 beginner tips");
        for (std::size_t i = 0; i < list.size() && i < BEGINNER.size(); ++i) {
            const std::string where = BEGINNER[i];
            if (!list[i].is_object() || list[i].value("scene", "") != BEGINNER[i]) {
                fail(where, "beginner tips must stand in the order bomb, focus, sub, perfect");
                continue;
            }
            std::string name;
            int portrait = 0;
            if (!line(list[i], where, {48, 61, 5}, &name, &portrait)) continue;
            if (name != "Dialogue_" + where) fail(where, "is named " + name + ", expected Dialogue_" + where);
            if (speakerOf(portrait) < 0) fail(where, "portrait value " + std::to_string(portrait) + " is no face");
            // A short exclamation, a blank line, then the advice.
            const std::string zh = list[i]["text"][0].get<std::string>();
            // The first double break splits head from tail. Neither part may hold another break,
            // so an accepted text has exactly three lines, the middle one blank. A third break in
            // a row lands at the front of the tail and is refused.
            const auto gap = zh.find("\n\n");
            const std::string head = gap == std::string::npos ? "" : zh.substr(0, gap);
            const std::string tail = gap == std::string::npos ? "" : zh.substr(gap + 2);
            // Sizes are in bytes: the full-width mark takes three in UTF-8, so it passes even
            // alone, while an ASCII mark needs two more bytes before it.
            const bool exclaims = head.size() >= 3 && (head.ends_with("！") || head.ends_with("!"));
            if (gap == std::string::npos || !exclaims || head.find('\n') != std::string::npos || tail.empty() ||
                tail.find('\n') != std::string::npos)
                fail(where, "Chinese text must be an exclamation, a blank line, then the advice");
        }
    }
};

} // namespace

namespace DialogueCheck {

std::vector<std::string> checkText(const std::string& text) {
    Checker checker;
    json doc;
    try {
        doc = pf::JsonText::parse(text);
    } catch (const std::exception& e) {
        return {std::string("file: not valid JSON: ") + e.what()};
    }
    // A value of an unexpected type can still throw inside the checks. Its message then joins the
    // problems gathered so far, and the remaining checks are not run.
    try {
        checker.run(doc);
    } catch (const std::exception& e) {
        checker.fail("file", e.what());
    }
    return checker.problems;
}

std::vector<std::string> checkDataDir(const std::string& dataDir) {
    const std::string path = dataDir + "/text/dialogue.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return {"cannot open " + path};
    std::ostringstream content;
    content << in.rdbuf();
    auto problems = checkText(content.str());
    std::string error;
    // The rules above are the checker's own, so the real loader is run as well; it stops at the
    // first fault. The count is compared only after a successful load, as a failed one leaves no
    // names.
    if (!Dialogue::loadFromText(content.str(), &error)) problems.push_back("the game cannot load the file: " + error);
    else if (Dialogue::chineseLineNames().size() != 604)
        problems.push_back("the game sees " + std::to_string(Dialogue::chineseLineNames().size()) +
                           " line constants, expected 604");
    return problems;
}

} // namespace DialogueCheck
