#pragma once
// Level dialogue. The core reads and raises the beginner-tip counters.
class Dialogue {
public:
    static inline int perfectflag = 0;
    static inline int focusflag = 0;
    static inline int subbflag = 0;
    static inline int bombflag = 0;
};
