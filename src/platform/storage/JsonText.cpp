#include "platform/storage/JsonText.h"

#include <utility>

// The builders below derive from the library's internal nlohmann::detail::json_sax_dom_parser, which has no
// promise of staying the same between releases.
static_assert(NLOHMANN_JSON_VERSION_MAJOR == 3 && NLOHMANN_JSON_VERSION_MINOR == 11,
              "JsonText's builders were written against nlohmann_json 3.11: on another version, review "
              "json_sax_dom_parser (its constructor, the event functions overridden here, that every refusal "
              "but a false from them is thrown), run JsonTextTest, then update this check");

namespace pf::JsonText {

namespace {

// The library's own tree builder, counting the arrays and objects open. (The library's parser callback
// sees the depth too, but its builder scans the parent after every object, so a long list of objects
// would take quadratic time.)
template <class Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit DepthLimitedBuilder(Json& result) : Base(result, true) {}

    bool start_object(std::size_t size) { return open() && Base::start_object(size); }
    bool start_array(std::size_t size) { return open() && Base::start_array(size); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }

    bool tooDeep() const { return depth_ > maxDepth; }

private:
    // False stops the parse where it is.
    bool open() { return ++depth_ <= maxDepth; }

    int depth_ = 0;
};

// The same, but a member of the top-level object that nests deeper than maxDepth is not built beyond that,
// and is taken out when it ends.
class MemberDropper : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

public:
    MemberDropper(nlohmann::json& result, std::vector<std::string>& dropped)
        : Base(result, true), result_(result), dropped_(dropped) {}

    bool start_object(std::size_t size) {
        if (depth_ == 0) topIsObject_ = true;
        return open() && (skipping() || Base::start_object(size));
    }
    bool start_array(std::size_t size) { return open() && (skipping() || Base::start_array(size)); }
    bool end_object() { return close(skipping() || Base::end_object()); }
    bool end_array() { return close(skipping() || Base::end_array()); }
    bool key(std::string& name) {
        if (depth_ == 1) {
            member_ = name;
            memberTooDeep_ = false;
        }
        return skipping() || Base::key(name);
    }
    bool null() { return skipping() || Base::null(); }
    bool boolean(bool v) { return skipping() || Base::boolean(v); }
    bool number_integer(std::int64_t v) { return skipping() || Base::number_integer(v); }
    bool number_unsigned(std::uint64_t v) { return skipping() || Base::number_unsigned(v); }
    bool number_float(double v, const std::string& s) { return skipping() || Base::number_float(v, s); }
    bool string(std::string& v) { return skipping() || Base::string(v); }
    bool binary(nlohmann::json::binary_t& v) { return skipping() || Base::binary(v); }

    bool tooDeep() const { return refused_; }

private:
    // The top-level object is depth 1, so a member's own array or object is depth 2.
    bool skipping() const { return depth_ > maxDepth + 1; }
    bool open() {
        ++depth_;
        if (!skipping()) return true;
        if (!topIsObject_) {
            refused_ = true;
            return false;
        }
        if (!std::exchange(memberTooDeep_, true)) dropped_.push_back(member_);
        return true;
    }
    bool close(bool ok) {
        --depth_;
        if (depth_ == 1 && memberTooDeep_) result_.erase(member_);
        return ok;
    }

    nlohmann::json& result_;
    std::vector<std::string>& dropped_;
    int depth_ = 0;
    bool topIsObject_ = false;
    bool refused_ = false;
    std::string member_;
    bool memberTooDeep_ = false;
};

std::string tooDeepText() { return "nested deeper than " + std::to_string(maxDepth) + " levels"; }

// Runs the parse with the builder, turning every refusal into Error.
template <class Json, class Builder, class... Args>
Json parseWith(std::string_view text, Args&... args) {
    Json result;
    Builder builder(result, args...);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return result;
    } catch (const nlohmann::json::exception& e) {
        throw Error(e.what());
    }
    if (builder.tooDeep()) throw Error(tooDeepText());
    throw Error("the text could not be read"); // the builder reports every other refusal by throwing
}

template <class Fn>
auto orNothing(std::string* why, Fn parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const Error& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
}

} // namespace

template <class Json>
Json parse(std::string_view text) {
    return parseWith<Json, DepthLimitedBuilder<Json>>(text);
}

template <class Json>
std::optional<Json> read(std::string_view text, std::string* why) {
    return orNothing(why, [text] { return parse<Json>(text); });
}

template nlohmann::json parse<nlohmann::json>(std::string_view);
template nlohmann::ordered_json parse<nlohmann::ordered_json>(std::string_view);
template std::optional<nlohmann::json> read<nlohmann::json>(std::string_view, std::string*);
template std::optional<nlohmann::ordered_json> read<nlohmann::ordered_json>(std::string_view, std::string*);

std::optional<nlohmann::json> readLeavingOutDeepMembers(std::string_view text, std::vector<std::string>& dropped,
                                                        std::string* why) {
    return orNothing(why, [&] { return parseWith<nlohmann::json, MemberDropper>(text, dropped); });
}

} // namespace pf::JsonText
