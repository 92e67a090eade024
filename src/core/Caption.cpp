#include "core/Caption.h"

#include <utility>

Caption::Caption(std::string name) : name_(std::move(name)) {}

bool Caption::advanceTime(double seconds) {
    if (complete_) return false;
    time_ += seconds;
    if (time_ < DURATION) return false;
    complete_ = true;
    return true;
}
