#pragma once
// Text helpers of the platform layer: placeholder substitution, trimming, character-class tests, a few
// crude readers of JSON-like text and a debug dump. No state.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

class StringUtils {
public:
    StringUtils() = delete;
    static inline const std::string Empty;

    // True for none or the empty text (a space is not empty).
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    // Drops every run of characters other than ASCII letters, digits and "_" at either end.
    static std::string Trim(const std::string& text);
    // Drops white space at either end.
    static std::string getValidString(const std::string& text);

    // Each "{i}" replaced by the i-th argument's text, argument by argument over the text so far; an
    // argument that is none gives "null"; placeholders without an argument stay.
    template <class... Args> static std::string formate(const std::string& format, const Args&... args) {
        return formateList(format, {argText(args)...});
    }
    static std::string formateList(const std::string& format, const std::vector<std::optional<std::string>>& args);

    // One character each (the first of the text; false for the empty text).
    static bool isNumber(std::string_view ch);
    static bool isAlphabet(std::string_view ch);
    static bool isAlphanumeric(std::string_view ch);
    // True when every character passes (and for the empty text).
    static bool isNumberString(std::string_view text);
    static bool isAlphabetString(std::string_view text);
    // Writes the first failing character to the debug console.
    static bool isAlphanumericString(std::string_view text);

    // Without its first and last character and every double quote, split at every ",".
    static std::vector<std::string> getJsonArray(const std::string& text);
    // The part after the first ":" up to any second one; none without a ":".
    static std::optional<std::string> getJsonPairValue(const std::string& text);
    // The text in that character set, bytes outside [A-Za-z0-9@*_+-./] as "%XX". An unknown character set
    // encodes as UTF-8; a character the set cannot hold becomes "?".
    static std::string stringEncode(const std::string& text, const std::string& charset);

    // A multi-line dump of a value: lists and objects by key under "|__" indents, then "(n)" numbers,
    // "(s)" texts, "(b)" Booleans and "(e)" anything else.
    static std::string getObjectString(const nlohmann::json& value, const std::string& indent = "");
    // Writes the dump to the debug console.
    static void printObject(const nlohmann::json& value);

    // A text shown as it is written in an HTML text field, never read as markup: & < > " ' as entities.
    static std::string escapeHtml(const std::string& text);

    // The extra-info text of a platform activity: "key;value;type" for each entry, joined by ";", with ";"
    // and "\" in a value escaped by "\".
    struct ExtraEntry {
        std::string key, value, type;
    };
    static std::string extraInfo(const std::vector<ExtraEntry>& entries);
    // The keys and values of such a text (a "\" takes the next character as it is).
    static std::map<std::string, std::string> readExtraInfo(const std::string& text);

    // The text of a number as the platform writes it ("3", "3.7", "1e+21").
    static std::string numberText(double value);

private:
    static std::optional<std::string> argText(const std::string& s) { return s; }
    static std::optional<std::string> argText(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
    static std::optional<std::string> argText(std::nullptr_t) { return std::nullopt; }
    static std::optional<std::string> argText(const std::optional<std::string>& s) { return s; }
    static std::optional<std::string> argText(bool b) { return b ? "true" : "false"; }
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static std::optional<std::string> argText(T v) {
        if constexpr (std::is_integral_v<T>) return std::to_string(v);
        else return numberText(double(v));
    }
};
