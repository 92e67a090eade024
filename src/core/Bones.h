#pragma once
// Skeleton factories.
class Bones {
public:
    static void init() { ++inits; }
    static inline int inits = 0;
};
