// The notices about the saved data and the import's refusals in every language: found by their English
// wording whatever paths and names they carry, and every wording the store and the save reader really
// write is known.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "core/SaveData.h"
#include "menus/NoticeText.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"

TEST(NoticeText, ShowsEachNoticeInTheColumnWithItsPathsAndNamesAsWritten) {
    struct Case {
        std::string english;
        int column;
        std::string expected;
    } const cases[] = {
        {"Another Torvasse 2 window is using the saved data in /home/a b/.local/share/Torvasse2; progress and "
         "settings changed in this window will not be saved.",
         0,
         "另一个 Torvasse 2 窗口正在使用 /home/a b/.local/share/Torvasse2 中的存档；在这个窗口中取得的进度和更改的设置都"
         "不会被保存。"},
        {"The saved data in /d/Torvasse2data.json could not be read; it was kept as "
         "/d/Torvasse2data.json.broken-2026-12-28 and the game starts with default settings.",
         2,
         "Los datos guardados en /d/Torvasse2data.json no se pudieron leer; se conservaron como "
         "/d/Torvasse2data.json.broken-2026-12-28 y el juego empieza con los ajustes predeterminados."},
        {"The saved data in /d/x.json had values the game cannot use (\"money\", \"medals\"); they were reset to "
         "their defaults; the original was kept as /d/x.json.broken-1.",
         5,
         "Les données sauvegardées dans /d/x.json : elles contenaient des valeurs que le jeu ne peut pas utiliser "
         "(\"money\", \"medals\") ; elles ont été remises à leurs valeurs par défaut ; l'original a été conservé "
         "sous /d/x.json.broken-1."},
        {"The saved data in /d/p.json had values nested too deeply to use (\"deep\"); they were left out.", 3,
         "Os dados salvos em /d/p.json tinham valores aninhados profundamente demais para usar (\"deep\"); eles "
         "foram deixados de fora."},
        {"the save is damaged: \"money\" has a value of the wrong type or out of range", 4,
         "der Spielstand ist beschädigt: \"money\" hat einen Wert vom falschen Typ oder außerhalb des Bereichs"},
        {"the save is damaged: \"level12\" has a bad \"rankHard\"", 0, "存档已损坏：“level12”中的“rankHard”有误"},
        // The English column gives the text back as it is; a text the table does not know too.
        {"the save is damaged: \"level3\" is not a record", 1, "the save is damaged: \"level3\" is not a record"},
        {"Controllers are not available: no driver", 0, "Controllers are not available: no driver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(NoticeText::in(c.english, c.column), c.expected);
    }
    EXPECT_FALSE(NoticeText::known("Controllers are not available: no driver"));
}

// What the store and the save reader write, read back through the table: a file that cannot be read, one
// with unusable values, and a damaged import.
TEST(NoticeText, KnowsEveryWordingTheStoreAndTheSaveReaderWrite) {
    TempDir dir;
    pf::LocalStore::setBaseDir(dir.path);
    pf::Notices::reset();
    std::vector<std::string> written;
    std::ofstream(dir.path / "Torvasse2data.json") << "{ not json";
    SaveData::reset();
    SaveData::init();
    SaveData::loadData();
    pf::LocalStore::closeAll();
    auto tree = SaveData::buildSaveTree(false);
    tree["money"] = "lots";
    std::ofstream(dir.path / "Torvasse2data.json") << tree.dump();
    SaveData::loadData();
    for (std::string& n : pf::Notices::take()) written.push_back(n);
    ASSERT_EQ(written.size(), 2u);
    SaveData::loadDataFromJSON(tree.dump());
    written.push_back(SaveData::importError);
    for (const std::string& w : written) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(NoticeText::known(w));
        for (int column : {0, 2, 3, 4, 5}) EXPECT_NE(NoticeText::in(w, column), w) << column;
    }
    pf::LocalStore::closeAll();
    SaveData::reset();
}
