#pragma once
// A small tween target with a few numeric fields, shared by the tween tests.
#include <optional>
#include <string_view>

#include "platform/tween/Tween.h"

namespace tweentest {

struct Dummy : pf::Tweenable {
    float x = 0.0f;
    float y = 0.0f;
    float alpha = 1.0f;
    int whole = 0;

    std::optional<pf::TweenProperty> findTweenProperty(std::string_view name) override {
        if (name == "x") return pf::tweenField<&Dummy::x>();
        if (name == "y") return pf::tweenField<&Dummy::y>();
        if (name == "alpha") return pf::tweenField<&Dummy::alpha>();
        return Tweenable::findTweenProperty(name);
    }
};

} // namespace tweentest
