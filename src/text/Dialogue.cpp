/*
 * Parses the dialogue file into one shared table, answers lookups from it, and joins tips and a
 * level scene into the list a dialogue screen shows. Lookups call ensureLoaded() first, so the
 * file is read on first use. A load or reset replaces the whole table, so scenes, rows and views
 * taken from it must not be kept across one. The habit counters live outside the table:
 * raiseAtLevelEnd() pushes them up and buildList() clears the one whose tip it uses.
 */
#include "text/Dialogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/storage/JsonText.h"
#include "platform/system/DataDir.h"

namespace {

struct Table {
    bool loaded = false;
    std::string error;
    std::map<std::string, Dialogue::Scene, std::less<>> scenes;
    std::vector<std::string> sceneKeys;
    std::vector<Dialogue::Scene> tips;
    Dialogue::Scene noobBomb, noobFocus, noobSub, noobPerfect;
    std::unordered_map<std::string, std::string> chinese;
    std::vector<std::string> names;
};

Table& table() {
    static Table t;
    return t;
}

const Dialogue::Scene& emptyScene() {
    static const Dialogue::Scene empty;
    return empty;
}

struct Line {
    std::string name;
    int portrait = 0;
    Dialogue::Row row;
};

Line readLine(const nlohmann::json& j) {
    Line line;
    line.name = j.at("name").get<std::string>();
    // Read as a double first: a cast of a number beyond int is undefined.
    const double portrait = j.at("portrait").get<double>();
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    // A fraction within range is accepted and cut toward zero by the cast, so 3.7 becomes 3.
    if (!(portrait >= std::numeric_limits<int>::min() && portrait <= std::numeric_limits<int>::max()))
        throw std::runtime_error(line.name + ": the portrait number is out of range");
    line.portrait = static_cast<int>(portrait);
    const auto& text = j.at("text");
    if (!text.is_array() || text.size() != 6)
        throw std::runtime_error(line.name + ": a line needs six texts");
    for (std::size_t c = 0; c < 6; ++c) line.row[c] = text[c].get<std::string>();
    return line;
}

void append(Dialogue::Scene& scene, const Line& line) {
    scene.emplace_back(line.portrait);
    scene.emplace_back(line.row);
}

} // namespace

// Everything is built in a local table and moved into place only after the last section has
// parsed, so no caller sees a half-filled one. A parse error, a missing key and the checks below
// all end in the one handler.
bool Dialogue::loadFromText(const std::string& text, std::string* error) {
    Table fresh;
    try {
        const auto doc = pf::JsonText::parse(text);
        // One map serves scene lines, tip lines and beginner tips, so a name may occur just once
        // in the entire file.
        auto addName = [&](const Line& line) {
            if (!fresh.chinese.emplace(line.name, line.row[0]).second)
                throw std::runtime_error("line constant " + line.name + " appears twice");
            fresh.names.push_back(line.name);
        };
        for (const auto& s : doc.at("scenes")) {
            const auto key = s.at("key").get<std::string>();
            Scene scene;
            for (const auto& l : s.at("lines")) {
                const Line line = readLine(l);
                addName(line);
                append(scene, line);
            }
            if (!fresh.scenes.emplace(key, std::move(scene)).second)
                throw std::runtime_error("scene " + key + " appears twice");
            fresh.sceneKeys.push_back(key);
        }
        // Tip scenes refer to their lines by name, so the tip lines must be read first. Several
        // tip scenes may use the same line, as append() copies it.
        std::unordered_map<std::string, Line> tipLines;
        for (const auto& l : doc.at("tipLines")) {
            const Line line = readLine(l);
            addName(line);
            tipLines.emplace(line.name, line);
        }
        for (const auto& t : doc.at("tips")) {
            Scene scene;
            for (const auto& n : t) {
                const auto it = tipLines.find(n.get<std::string>());
                if (it == tipLines.end()) throw std::runtime_error("tip scene names unknown line " + n.get<std::string>());
                append(scene, it->second);
            }
            fresh.tips.push_back(std::move(scene));
        }
        const std::map<std::string, Scene*> beginner = {{"noobtip_bomb", &fresh.noobBomb},
                                                        {"noobtip_focus", &fresh.noobFocus},
                                                        {"noobtip_sub", &fresh.noobSub},
                                                        {"noobtip_perfect", &fresh.noobPerfect}};
        for (const auto& b : doc.at("beginnerTips")) {
            const auto it = beginner.find(b.at("scene").get<std::string>());
            if (it == beginner.end()) throw std::runtime_error("unknown beginner tip " + b.at("scene").get<std::string>());
            const Line line = readLine(b);
            addName(line);
            append(*it->second, line);
        }
    } catch (const std::exception& e) {
        Table& t = table();
        // The former table is dropped although the new text failed, so old lines do not stay in
        // use beside an error.
        t = Table{};
        t.loaded = true; // a broken file is not read again and again
        t.error = e.what();
        if (error) *error = t.error;
        return false;
    }
    fresh.loaded = true;
    table() = std::move(fresh);
    return true;
}

bool Dialogue::load(const std::string& dataDir) {
    const std::string path = dataDir + "/text/dialogue.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Table& t = table();
        t = Table{};
        t.loaded = true;
        t.error = "cannot open " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (loadFromText(content.str())) return true;
    table().error = path + ": " + table().error;
    return false;
}

// Does not trigger a load, so it is empty until something else has caused one.
const std::string& Dialogue::loadError() { return table().error; }

std::string Dialogue::defaultDataDir() { return pf::dataDir(); }

void Dialogue::ensureLoaded() {
    if (!table().loaded) load(defaultDataDir());
}

const Dialogue::Scene& Dialogue::scene(std::string_view key) {
    ensureLoaded();
    const auto& scenes = table().scenes;
    const auto it = scenes.find(key);
    return it == scenes.end() ? emptyScene() : it->second;
}

bool Dialogue::hasScene(std::string_view key) {
    ensureLoaded();
    return table().scenes.find(key) != table().scenes.end();
}

const std::vector<std::string>& Dialogue::sceneKeys() {
    ensureLoaded();
    return table().sceneKeys;
}

const std::vector<Dialogue::Scene>& Dialogue::TIPS() {
    ensureLoaded();
    return table().tips;
}

const Dialogue::Scene& Dialogue::noobtip_bomb() { return ensureLoaded(), table().noobBomb; }
const Dialogue::Scene& Dialogue::noobtip_focus() { return ensureLoaded(), table().noobFocus; }
const Dialogue::Scene& Dialogue::noobtip_sub() { return ensureLoaded(), table().noobSub; }
const Dialogue::Scene& Dialogue::noobtip_perfect() { return ensureLoaded(), table().noobPerfect; }

std::string_view Dialogue::chineseLine(std::string_view name) {
    ensureLoaded();
    const auto& chinese = table().chinese;
    const auto it = chinese.find(std::string(name));
    return it == chinese.end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<std::string>& Dialogue::chineseLineNames() {
    ensureLoaded();
    return table().names;
}

// at() throws std::out_of_range for a line past the end, and std::get throws if the entry there
// holds the other type.
int Dialogue::portraitAt(const Scene& scene, std::size_t line) { return std::get<int>(scene.at(2 * line)); }

const Dialogue::Row& Dialogue::rowAt(const Scene& scene, std::size_t line) {
    return std::get<Row>(scene.at(2 * line + 1));
}

Dialogue::Shown Dialogue::buildList(const Request& request, std::array<bool, 2>& played) {
    Shown shown;
    // Any slot other than 1 counts as 0, which keeps the index into played within its two marks.
    const int slot = request.slot == 1 ? 1 : 0;
    // A run started mid-level has no scenes: the closing one hands over to the results at once, the
    // opening one does nothing because the level is already playing.
    if (request.startWave != 1) {
        shown.outcome = slot == 1 ? Outcome::CompleteAtOnce : Outcome::Nothing;
        return shown;
    }
    if (played[slot]) {
        shown.outcome = Outcome::CompleteAtOnce;
        return shown;
    }
    shown.outcome = Outcome::Show;
    auto add = [&](const Scene& s) { shown.lines.insert(shown.lines.end(), s.begin(), s.end()); };
    if (slot == 0) {
        struct Beginner {
            int& counter;
            const Scene& (*scene)();
            bool controls;
        };
        // Order is priority: the first counter above the threshold wins and the loop stops, so at
        // most one beginner tip opens a scene. The others keep their counts for a later level. The
        // counter is held by reference, so clearing it clears the static member.
        const Beginner order[] = {{bombflag, &noobtip_bomb, true},
                                  {focusflag, &noobtip_focus, true},
                                  {subbflag, &noobtip_sub, true},
                                  {perfectflag, &noobtip_perfect, false}};
        for (const auto& b : order) {
            if (b.counter > TIP_THRESHOLD) {
                add(b.scene());
                b.counter = 0;
                shown.showControls = b.controls;
                break;
            }
        }
        if (request.level >= 1 && request.level <= 5 && (request.world == 1 || request.world == 2)) {
            // World 1 takes entries 0 to 4 and world 2 entries 5 to 9: world 1 level 5 gives 4,
            // world 2 level 1 gives 5. The size test covers a table with fewer tips, such as one
            // left empty by a failed load.
            const std::size_t index = request.world == 1 ? request.level - 1 : request.level + 4;
            const auto& tips = TIPS();
            if (index < tips.size()) add(tips[index]);
        }
    }
    if (request.scene) add(*request.scene);
    played[slot] = true;
    return shown;
}

// A tip needs more than 10, so from 0 the sub tip is due after two level ends (6, 12) and the
// perfect tip after four (3, 6, 9, 12). Focus takes two on Heavenly, three on Hard (4, 8, 12) and
// four otherwise, and does not rise for a mouse player. bombflag is not touched here.
void Dialogue::raiseAtLevelEnd(std::string_view difficulty, bool player1UsesMouse) {
    if (!player1UsesMouse) focusflag += difficulty == "Heavenly" ? 6 : difficulty == "Hard" ? 4 : 3;
    subbflag += 6;
    perfectflag += 3;
}

void Dialogue::reset() {
    bombflag = focusflag = subbflag = perfectflag = 0;
    table() = Table{};
}
