#pragma once
// The words of the game's notices and refusals (the save folder, a save kept aside, an import that was
// refused) in every language of the text table. The store and the save reader write them in English, with
// paths, names and reasons in them; a notice is found by its English wording and shown in the chosen
// language with those parts kept as they are.
#include <string>

class NoticeText {
public:
    NoticeText() = delete;

    // `english` in that text column (0 Chinese, 1 English, 2 Spanish, 3 Portuguese, 4 German, 5 French);
    // a text the table does not know comes back unchanged.
    static std::string in(const std::string& english, int column);
    // The same in the current language.
    static std::string local(const std::string& english);
    // Whether the table knows the text.
    static bool known(const std::string& english);
};
