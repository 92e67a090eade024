#pragma once
// The level dialogue: the scenes played before and after each level, the tip scenes of the first
// levels, the beginner tips and the habit counters that call them up. The lines live in
// data/text/dialogue.json; the table loads it on first use. The file holds "scenes" (key and lines, in
// the order world, level, A before B), "tipLines" (the twelve tip lines), "tips" (the ten tip scenes as
// lists of tip line names) and "beginnerTips"; every line has its constant name, its portrait value and
// its six texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Dialogue {
public:
    // Six texts in the language-column order: Chinese, English, Spanish, Portuguese, German, French.
    using Row = std::array<std::string, 6>;
    // A scene is flat: portrait value, text row, portrait value, text row... The dialogue screen joins a
    // tip scene and a level scene into one list and steps through it two entries at a time.
    using Entry = std::variant<int, Row>;
    using Scene = std::vector<Entry>;

    // Habit counters: 0 at start, never saved. A beginner tip is due when its counter is above 10.
    static inline int bombflag = 0;
    static inline int focusflag = 0;
    static inline int subbflag = 0;
    static inline int perfectflag = 0;

    static constexpr int TIP_THRESHOLD = 10;

    // Loads data/text/dialogue.json from dataDir, replacing the table. On failure the table is left
    // empty and loadError() says why.
    static bool load(const std::string& dataDir);
    // Parses the file's content (used by load and by the data check).
    static bool loadFromText(const std::string& json, std::string* error = nullptr);
    static const std::string& loadError();
    // The folder the game reads its data from.
    static std::string defaultDataDir();

    // The scene stored under a key such as "level1_1A"; an empty scene for a key that has none.
    static const Scene& scene(std::string_view key);
    static bool hasScene(std::string_view key);
    // Scene keys in table order: world 1 to 10, level 1 to 7, A before B.
    static const std::vector<std::string>& sceneKeys();
    static const std::vector<Scene>& TIPS();
    static const Scene& noobtip_bomb();
    static const Scene& noobtip_focus();
    static const Scene& noobtip_sub();
    static const Scene& noobtip_perfect();

    // The Chinese text of a line constant such as "Dialogue_level1_1A_63"; empty for an unknown name.
    static std::string_view chineseLine(std::string_view name);
    // Every line constant, in table order: level scenes, tips, beginner tips.
    static const std::vector<std::string>& chineseLineNames();

    // Line access into a flat scene (line i at entries 2i and 2i + 1).
    static std::size_t lineCount(const Scene& scene) { return scene.size() / 2; }
    static int portraitAt(const Scene& scene, std::size_t line);
    static const Row& rowAt(const Scene& scene, std::size_t line);

    // What the dialogue screen does when a scene is asked for.
    enum class Outcome {
        Show,           // show `lines` (it may be empty: the dialogue then ends as soon as it opens)
        CompleteAtOnce, // run the completion at once, show nothing
        Nothing         // show nothing and run nothing (an opening scene of a run started mid-level)
    };
    struct Request {
        const Scene* scene = nullptr; // the level's scene
        int slot = 0;                 // 0 before the level, 1 after it
        int world = 1;                // `startWorld` of the run
        int level = 1;                // `startLevel` of the run
        int startWave = 1;            // `startWave` of the run
    };
    struct Shown {
        Outcome outcome = Outcome::Nothing;
        Scene lines; // tips first, then the scene
        // Set when a beginner tip was used: whether it asks for the controls picture.
        std::optional<bool> showControls;
    };
    // Builds the list to show. `played` holds the screen's marks per slot; the slot is marked when its
    // list is built. A used beginner tip resets its counter.
    static Shown buildList(const Request& request, std::array<bool, 2>& played);

    // The counters' rise at a level-end banner; difficulty is "Normal", "Hard" or "Heavenly".
    static void raiseAtLevelEnd(std::string_view difficulty, bool player1UsesMouse);

    // Tests only: counters to 0 and the table unloaded (the next use loads it again).
    static void reset();

private:
    static void ensureLoaded();
};
