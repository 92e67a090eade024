#pragma once
// Stand-in holding only the settings the texture look-ups read, until the settings class lands.
class Options {
public:
    static inline bool brixelVersion = true;
    static inline bool widescreenMode = true;
    static inline int selectedBorder = 1;
};
