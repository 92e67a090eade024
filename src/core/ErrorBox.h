#pragma once
// A box for showing uncaught errors on the overlay. It never takes pointer input. The start-up does not
// set it up in this edition.
#include <string>

#include "platform/display/Sprite.h"

class ErrorBox : public pf::Sprite {
public:
    ErrorBox();
    // The text of its one field `box`.
    std::string box;
    void show(const std::string& message);
};
