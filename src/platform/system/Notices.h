#pragma once
// Messages for the player that the platform layer cannot show itself (a save set aside, where an export
// went). The front end takes them and shows them; each is also written to the error stream.
#include <functional>
#include <string>
#include <vector>

namespace pf {

class Notices {
public:
    static void post(std::string text);
    // Every message since the last take, oldest first.
    static std::vector<std::string> take();
    // The messages `which` accepts, oldest first; the others stay.
    static std::vector<std::string> take(const std::function<bool(const std::string&)>& which);
    static const std::vector<std::string>& pending();
    static void reset();
};

} // namespace pf
