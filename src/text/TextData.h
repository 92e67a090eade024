#pragma once
// The text table's data file (data/text/strings.json) as read from disk, before any rule is applied.
// Strings and ChineseText build their rows from it; the build's data check validates it.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct TextData {
    struct Row {
        std::string key;
        std::vector<std::string> entries; // as found: the check insists on exactly six
    };

    std::string path;
    bool readable = false;           // the file was opened and parsed as JSON
    std::vector<std::string> errors; // problems of form: unreadable file, a row that is not a list of texts, ...
    std::vector<Row> rows;           // in file order
    std::vector<std::pair<std::string, std::string>> aliases;      // key -> key of the shared row
    std::vector<std::pair<std::string, std::string>> alternateIds; // other id -> key of its row

    const Row* find(const std::string& key) const;

    static TextData read(const std::string& path);
    // text/strings.json of the data folder (pf::dataDir).
    static std::string defaultPath();

private:
    std::unordered_map<std::string, size_t> index;
};
