/*
 * Turns the strings JSON into rows in file order plus an index from key to row position. Problems
 * of form gather in errors instead of being thrown, so one pass can report many of them. Reading
 * goes from file text to JSON object, then to the two pair lists and last the rows; an early
 * failure returns what was collected so far.
 */
#include "text/TextData.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"
#include "platform/system/DataDir.h"

using Json = nlohmann::ordered_json; // keeps the file's order: it is the table order

// The index holds positions, since row addresses change while rows grows. An alias is not
// followed: only row keys are found.
const TextData::Row* TextData::find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &rows[it->second];
}

std::string TextData::defaultPath() { return pf::dataDir() + "/text/strings.json"; }

namespace {

void readPairs(const Json& doc, const char* name, std::vector<std::pair<std::string, std::string>>& out,
               std::vector<std::string>& errors) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (!it->is_object()) {
        errors.push_back(std::string("\"") + name + "\" is not an object");
        return;
    }
    for (auto& [key, value] : it->items()) {
        if (value.is_string())
            out.emplace_back(key, value.get<std::string>());
        else
            errors.push_back(std::string(name) + " entry \"" + key + "\" does not name a key");
    }
}

} // namespace

TextData TextData::read(const std::string& path) {
    TextData data;
    data.path = path;
    const auto text = pf::readWholeFile(path);
    if (!text) {
        data.errors.push_back("cannot open " + path);
        return data;
    }
    Json doc;
    try {
        doc = pf::JsonText::parse<Json>(*text);
    } catch (const pf::JsonText::Error& e) {
        data.errors.push_back(path + " is not valid JSON: " + e.what());
        return data;
    }
    if (!doc.is_object()) {
        data.errors.push_back(path + " does not hold an object");
        return data;
    }
    // Set before the rows are looked at, so a file without rows is readable yet has an error;
    // check both.
    data.readable = true;
    readPairs(doc, "aliases", data.aliases, data.errors);
    readPairs(doc, "alternateIds", data.alternateIds, data.errors);
    auto rows = doc.find("rows");
    if (rows == doc.end() || !rows->is_object()) {
        data.errors.push_back(path + " has no \"rows\" object");
        return data;
    }
    for (auto& [key, value] : rows->items()) {
        Row row{key, {}};
        if (!value.is_array()) {
            data.errors.push_back("row \"" + key + "\" is not a list of texts");
        } else {
            for (auto& cell : value) {
                if (cell.is_string()) {
                    row.entries.push_back(cell.get<std::string>());
                } else {
                    data.errors.push_back("row \"" + key + "\" holds an entry that is not a text");
                    // An empty text holds the place, so later entries keep their column.
                    row.entries.emplace_back();
                }
            }
        }
        // The size before the push is the new row's position, so this must come first.
        data.index[key] = data.rows.size();
        data.rows.push_back(std::move(row));
    }
    return data;
}
