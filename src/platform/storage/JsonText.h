#pragma once
// Reading JSON text from data files, stores and replies. Bad syntax, a number out of range ("1e400") and
// nesting deeper than maxDepth are all one refusal with a reason. The depth is checked while the text is
// parsed, before any deep tree exists: copying or writing such a tree recurses once per level.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pf::JsonText {

// The most arrays and objects a value may nest.
inline constexpr int maxDepth = 64;

// Why a text was refused, in the parser's words.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of the text; throws Error.
template <class Json = nlohmann::json>
Json parse(std::string_view text);

// The value of the text, or nullopt and, when asked, why.
template <class Json = nlohmann::json>
std::optional<Json> read(std::string_view text, std::string* why = nullptr);

// For stores: members of the top-level object that nest deeper than maxDepth (counted from the member) are
// left out and named in dropped, in the order met, instead of refusing the whole text.
std::optional<nlohmann::json> readLeavingOutDeepMembers(std::string_view text, std::vector<std::string>& dropped,
                                                        std::string* why = nullptr);

} // namespace pf::JsonText
