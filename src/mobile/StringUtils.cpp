/*
 * Edits and reads text byte by byte, with UTF-8 as the working encoding. Most functions depend on
 * their arguments alone; the exceptions write to the debug console. extraInfo and readExtraInfo
 * form a pair and must agree on separator and escape, stringEncode first converts the character
 * set and then escapes bytes, and the dump uses numberText for its fractions.
 */
#include "mobile/StringUtils.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/system/DebugConsole.h"

namespace {

// Plain ASCII ranges, so the locale plays no part and the bytes of a multi-byte UTF-8 character
// never count as letters or digits.
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool wordChar(unsigned char c) { return digit(c) || letter(c) || c == '_'; }

bool keepsItself(unsigned char c) {
    return digit(c) || letter(c) || c == '@' || c == '*' || c == '_' || c == '+' || c == '-' || c == '.' || c == '/';
}

// Gives the text back unchanged when the set is empty, is UTF-8 or is unknown to iconv;
// stringEncode relies on this to fall back to UTF-8.
std::string inCharset(const std::string& text, const std::string& charset) {
    std::string lower = charset;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.empty() || lower == "utf-8" || lower == "utf8") return text;
    iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
    if (cd == iconv_t(-1)) return text;
    // Closes the descriptor on every way out, also when growing the output throws.
    std::unique_ptr<void, int (*)(iconv_t)> hold(cd, iconv_close);
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    // iconv itself moves the input pointer and the remaining count forward, so each turn goes on
    // where the last one stopped, with a fresh 256-byte buffer.
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        // An error can come after part of the input was converted, so the finished bytes are kept
        // before the result is tested.
        out.append(buffer, std::size_t(to - buffer));
        if (r != std::size_t(-1)) continue;
        // This error only says that the buffer is full; the next turn empties it and carries on.
        if (errno == E2BIG) continue;
        // A character the set cannot hold, or broken UTF-8: one "?" for the whole character.
        out += '?';
        // Bytes of the form 10xxxxxx continue a character, so a three-byte one gives a skip of 3.
        // The skip is at least 1, which keeps the loop moving on a stray byte.
        std::size_t skip = 1;
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
        in += skip;
        inLeft -= skip;
    }
    return out;
}

} // namespace

std::string StringUtils::escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// An entry with key a, value x;y and type t becomes a;x\;y;t. Only the value is escaped, so a key
// or type must not hold a ";" or a backslash.
std::string StringUtils::extraInfo(const std::vector<ExtraEntry>& entries) {
    std::string text;
    for (const auto& [key, value, type] : entries) {
        if (!text.empty()) text += ';';
        text += key + ';';
        for (char c : value) {
            if (c == ';' || c == '\\') text += '\\';
            text += c;
        }
        text += ';' + type;
    }
    return text;
}

std::map<std::string, std::string> StringUtils::readExtraInfo(const std::string& text) {
    // Starts with one empty item so that back() is valid from the first character; an empty text
    // ends with that single item and gives no entries.
    std::vector<std::string> items(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to protect and is kept as an ordinary
        // character.
        if (text[i] == '\\' && i + 1 < text.size()) {
            items.back() += text[++i];
        } else if (text[i] == ';') {
            items.emplace_back();
        } else {
            items.back() += text[i];
        }
    }
    std::map<std::string, std::string> entries;
    // Items come in threes and the type is skipped. A final pair without its type still counts, a
    // lone key does not, and for a repeated key the last value wins.
    for (std::size_t i = 0; i + 1 < items.size(); i += 3) entries[items[i]] = items[i + 1];
    return entries;
}

// "[ab c]" gives "ab c": characters inside the text are left alone. When nothing qualifies, both
// ends meet and the result is empty.
std::string StringUtils::Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && !wordChar(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && !wordChar(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

std::string StringUtils::getValidString(const std::string& text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && space(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && space(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Because arguments are applied in turn, a value can bring in a later placeholder: "{0}" with the
// arguments "{1}" and "x" ends as "x".
std::string StringUtils::formateList(const std::string& format, const std::vector<std::optional<std::string>>& args) {
    std::string text = format;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = args[i] ? *args[i] : "null";
        std::string out;
        std::size_t from = 0;
        // The search goes on in the old text behind the placeholder, so an inserted value is not
        // searched in the same round and a value of "{0}" cannot loop forever.
        for (std::size_t at; (at = text.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
            out.append(text, from, at - from).append(value);
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    return text;
}

bool StringUtils::isNumber(std::string_view ch) { return !ch.empty() && digit(static_cast<unsigned char>(ch[0])); }
bool StringUtils::isAlphabet(std::string_view ch) { return !ch.empty() && letter(static_cast<unsigned char>(ch[0])); }
bool StringUtils::isAlphanumeric(std::string_view ch) { return isNumber(ch) || isAlphabet(ch); }

bool StringUtils::isNumberString(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return digit(static_cast<unsigned char>(c)); });
}

bool StringUtils::isAlphabetString(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return letter(static_cast<unsigned char>(c)); });
}

bool StringUtils::isAlphanumericString(std::string_view text) {
    for (char c : text)
        if (!isAlphanumeric(std::string_view(&c, 1))) {
            pf::DebugConsole::write(std::string(1, c));
            return false;
        }
    return true;
}

// The outer characters are dropped by position, without a look at what they are. The tail behind
// the last comma is always added, so "[]" gives one empty text and not an empty list.
std::vector<std::string> StringUtils::getJsonArray(const std::string& text) {
    std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    inner.erase(std::remove(inner.begin(), inner.end(), '"'), inner.end());
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = inner.find(',', from)) != std::string::npos; from = at + 1) parts.push_back(inner.substr(from, at - from));
    parts.push_back(inner.substr(from));
    return parts;
}

// Quotes and spaces around the value stay: "a":"b" gives "b" with its quotes.
std::optional<std::string> StringUtils::getJsonPairValue(const std::string& text) {
    const std::size_t first = text.find(':');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = text.find(':', first + 1);
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// Escaping works on the converted bytes, not on characters: "é" in UTF-8 becomes "%C3%A9". The
// unsigned type keeps both hex indexes within 0 to 15.
std::string StringUtils::stringEncode(const std::string& text, const std::string& charset) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : inCharset(text, charset)) {
        if (keepsItself(c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string StringUtils::numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole numbers are written out in full below this limit, so 1e20 shows all its 21 digits;
    // with a sign that still fits the 32 bytes. NaN and the infinities must be gone by here.
    if (value == std::trunc(value) && std::abs(value) < 1e21) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        return std::string(buf, r.ptr);
    }
    char buf[64];
    // Without a format, to_chars picks the shortest text that reads back as the same double.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// A list or object opens with a line break and a plain value ends its own line, so callers add
// none. {"a":[1]} gives an empty line, then "|__a=>", then "|__|__0=>1 (n)".
std::string StringUtils::getObjectString(const nlohmann::json& value, const std::string& indent) {
    if (value.is_array() || value.is_object()) {
        std::string out = "\n";
        const std::string deeper = indent + "|__";
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                out += deeper + std::to_string(i) + "=>" + getObjectString(value[i], deeper);
        } else {
            for (auto it = value.begin(); it != value.end(); ++it) out += deeper + it.key() + "=>" + getObjectString(it.value(), deeper);
        }
        return out;
    }
    // Integers are taken before the general number case, so large ones keep every digit instead of
    // passing through a double.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump() + " (n)\n";
    if (value.is_number()) return numberText(value.get<double>()) + " (n)\n";
    if (value.is_string()) return value.get<std::string>() + " (s)\n";
    if (value.is_boolean()) return std::string(value.get<bool>() ? "true" : "false") + " (b)\n";
    return "null (e)\n";
}

void StringUtils::printObject(const nlohmann::json& value) { pf::DebugConsole::write(getObjectString(value)); }
