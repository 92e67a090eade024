/*
 * Turns the heartbeat reply's parsed JSON into typed records. The constructors look members up by
 * name through key and hand what they find to a conversion with a fallback for an unsuitable
 * value, so one odd member costs that member and not the whole record. Nested records and lists go
 * through the same constructors, from the result down through its notices and buttons to the
 * addresses. The countdown exists in two forms: the constructor fills the list, while the index by
 * moment stays absent until parseCountdown runs.
 */
#include "mobile/VerifyQimboHeartResult.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "mobile/StringUtils.h"

namespace {

using json = nlohmann::json;

// Returns a reference, not a copy: into value when the member exists, otherwise to one static null
// shared by all calls. The result must not outlive value. A value that is no object reads as
// having no members, which lets default-built records run through the same constructors.
const json& key(const json& value, const char* name) {
    static const json none;
    if (!value.is_object()) return none;
    auto it = value.find(name);
    return it == value.end() ? none : *it;
}

// A numeric text as a whole, surrounding white space allowed; none otherwise.
std::optional<double> numberOfText(const std::string& text) {
    const std::string t = StringUtils::getValidString(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod reports overflow through errno and does not clear it on success, so an ERANGE left
    // from earlier would reject a good number.
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    // The end test refuses trailing characters: "12px" stops at the "p" and gives none. "1e999" is
    // read to its end but sets ERANGE, so it gives none too.
    if (end != t.c_str() + t.size() || errno == ERANGE) return std::nullopt;
    return v;
}

int cut(double v) {
    // NaN would pass both range tests below and reach the cast.
    if (!std::isfinite(v)) return 0;
    v = std::trunc(v);
    if (v > double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v < double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

// An empty array counts as absent, like a missing one. An element that is no object still yields a
// record of defaults, so the list keeps the length and order of the reply.
template <class T> std::optional<std::vector<T>> recordList(const json& value) {
    if (!value.is_array() || value.empty()) return std::nullopt;
    std::vector<T> out;
    out.reserve(value.size());
    for (const auto& element : value) out.emplace_back(element);
    return out;
}

template <class T> std::optional<T> nested(const json& value) {
    if (!value.is_object()) return std::nullopt;
    return T(value);
}

// Text without the marker stays as it is, so a format may leave out units it does not show.
void replaceFirst(std::string& text, const std::string& marker, const std::string& with) {
    if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), with);
}

} // namespace

// ---- conversions ----

int VerifyQimboHeartResult::toInt(const json& value) {
    // This test holds for signed and unsigned integers alike. Unsigned ones are read separately
    // because a value of 2^63 or more would turn negative as int64 and be cut to the lowest int
    // instead of the highest.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) return cut(double(value.get<std::uint64_t>()));
        return cut(double(value.get<std::int64_t>()));
    }
    if (value.is_number_float()) return cut(value.get<double>());
    if (value.is_string())
        if (auto v = numberOfText(value.get<std::string>())) return cut(*v);
    // Null, booleans, objects, arrays and text that is no number end here; true gives 0, not 1.
    return 0;
}

bool VerifyQimboHeartResult::toBool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) {
        const double v = value.get<double>();
        return v != 0 && !std::isnan(v);
    }
    // Text is judged by length alone, so "0" and "false" are true.
    if (value.is_string()) return !value.get<std::string>().empty();
    return value.is_object() || value.is_array();
}

// Null, objects and arrays have no text form and give none, which callers can tell from an empty
// text.
std::optional<std::string> VerifyQimboHeartResult::toText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return StringUtils::numberText(value.get<double>());
    if (value.is_boolean()) return std::string(value.get<bool>() ? "true" : "false");
    return std::nullopt;
}

// ---- records ----

VerifyQimboHeartPopupButtonUrlInfo::VerifyQimboHeartPopupButtonUrlInfo(const json& value)
    : url(VerifyQimboHeartResult::toText(key(value, "url"))),
      target(VerifyQimboHeartResult::toText(key(value, "target"))) {}

VerifyQimboHeartPopupButton::VerifyQimboHeartPopupButton(const json& value)
    : name(VerifyQimboHeartResult::toText(key(value, "name"))),
      func(VerifyQimboHeartResult::toText(key(value, "func"))),
      url_info(key(value, "url_info")),
      show(VerifyQimboHeartResult::toBool(key(value, "show"))),
      time(VerifyQimboHeartResult::toInt(key(value, "time"))) {}

VerifyQimboHeartPopup::VerifyQimboHeartPopup(const json& value) {
    using R = VerifyQimboHeartResult;
    title = R::toText(key(value, "title"));
    content = R::toText(key(value, "content"));
    // Unlike the record lists, an empty array gives a present but empty list. A line without a
    // text form becomes "", so the other lines keep their places.
    if (const json& t = key(value, "tips"); t.is_array()) {
        tips.emplace();
        for (const auto& line : t) tips->push_back(R::toText(line).value_or(""));
    }
    link = nested<VerifyQimboHeartPopupButton>(key(value, "link"));
    buttons = getButtons(key(value, "buttons"));
    close_button = nested<VerifyQimboHeartPopupButton>(key(value, "close_button"));
    type = R::toInt(key(value, "type"));
    moment = R::toInt(key(value, "moment"));
    // Loosely equal to 1: the number, its text or true.
    const json& first = key(value, "only_first");
    // toBool would not do here: it takes 2 and the text "0" as true, while this test gives false
    // for both and true for "1.0".
    if (first.is_boolean()) {
        only_first = first.get<bool>();
    } else if (first.is_number()) {
        only_first = first.get<double>() == 1.0;
    } else if (first.is_string()) {
        auto v = numberOfText(first.get<std::string>());
        only_first = v && *v == 1.0;
    }
    id = R::toText(key(value, "id"));
    err_tip = R::toText(key(value, "err_tip"));
    err_tip_icon = R::toInt(key(value, "err_tip_icon"));
    err_tip_icon_color = R::toText(key(value, "err_tip_icon_color"));
    links = getButtons(key(value, "links"));
    before_start = R::toInt(key(value, "before_start"));
    before_start_format = R::toText(key(value, "before_start_format"));
    before_start_text = R::toText(key(value, "before_start_text"));
}

std::optional<VerifyQimboHeartPopup::Buttons> VerifyQimboHeartPopup::getButtons(const json& list) {
    return recordList<VerifyQimboHeartPopupButton>(list);
}

// With the format "%hour%h %min%m" and the text "Opens in %before_start%", the values 0, 2, 5, 9
// give the span "2h 5m" and the result "Opens in 2h 5m". Numbers are not padded, and an absent
// text gives "".
std::string VerifyQimboHeartPopup::getBeforeStartContent(int day, int hour, int min, int sec) const {
    std::string span = before_start_format.value_or("");
    replaceFirst(span, "%day%", std::to_string(day));
    replaceFirst(span, "%hour%", std::to_string(hour));
    replaceFirst(span, "%min%", std::to_string(min));
    replaceFirst(span, "%sec%", std::to_string(sec));
    std::string text = before_start_text.value_or("");
    replaceFirst(text, "%before_start%", span);
    return text;
}

VerifyQimboHeartResult::VerifyQimboHeartResult(const json& value) {
    interval = toInt(key(value, "interval"));
    token = toText(key(value, "token"));
    time_remaining = toInt(key(value, "time_remaining"));
    idcard_status = toInt(key(value, "idcard_status"));
    playtime = toInt(key(value, "playtime"));
    pop_config = recordList<VerifyQimboHeartPopup>(key(value, "pop_config"));
    countdownArray = recordList<VerifyQimboHeartPopup>(key(value, "countdown"));
    offline = nested<VerifyQimboHeartPopup>(key(value, "offline"));
    other_popups = recordList<VerifyQimboHeartPopup>(key(value, "other_popups"));
}

// Searches the list and not the index, so a moment removed by deleteMoment is still found here.
// The pointer leads into countdownArray and holds while that list is unchanged.
const VerifyQimboHeartPopup* VerifyQimboHeartResult::getCountdownPop(int seconds) const {
    if (!countdownArray) return nullptr;
    for (const auto& popup : *countdownArray)
        if (popup.moment == seconds) return &popup;
    return nullptr;
}

void VerifyQimboHeartResult::deleteMoment(int m) {
    if (!countdown) return;
    countdown->erase(m);
    // An emptied index is dropped so that hasCountdown turns false once the last moment is gone.
    if (countdown->empty()) countdown.reset();
}

void VerifyQimboHeartResult::parseCountdown(const std::optional<Popups>& list) {
    if (!list || list->empty()) {
        countdown.reset();
        return;
    }
    // Starts from an empty map, so moments of an earlier list do not linger. The notices are
    // copied in, which leaves list and index independent. Of two notices for moment 60 the index
    // keeps the second, while getCountdownPop returns the first in its list.
    countdown.emplace();
    for (const auto& popup : *list) countdown->insert_or_assign(popup.moment, popup);
}
