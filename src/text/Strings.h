#pragma once
// The text table. The start-up runs only the costume-description step.
class Strings {
public:
    static void initCostumesDescs();
    static inline int costumeDescsBuilt = 0;
};
