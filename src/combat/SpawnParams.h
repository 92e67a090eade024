#pragma once
// The record every foe constructor takes and hands to Foe::init. Values a creator leaves out are filled
// in by fillDefaults (which init calls first), so a kind reading the record after init sees them all.
#include <limits>
#include <optional>
#include <vector>

#include "platform/tween/WeakRef.h"

class Foe;

struct SpawnParams {
    // Seconds before the foe shows.
    std::optional<double> delay = std::nullopt;
    // Seconds of the entry and exit flights; 0 counts as missing.
    std::optional<double> inTime = std::nullopt;
    std::optional<double> outTime = std::nullopt;
    // Seconds the foe holds its place before leaving; an explicit 0 stays 0.
    std::optional<double> stayTime = std::nullopt;
    // Variant number of kinds that have several looks.
    std::optional<int> skin = std::nullopt;
    // Bullet mode: the foe flies by its own speed and is removed off the field.
    std::optional<bool> bullet = std::nullopt;

    // Read by particular kinds only: the foe a container encloses, the container's offset [dx, dy],
    // the foes a shield depends on, and the number of further segments of a chain.
    // Weak: a parent or source that dies first reads as none. Both take plain foe pointers:
    // `.parent = foe`, `.sources = {a, b}` or, from a list of pointers, `.sources = {list.begin(), list.end()}`.
    pf::WeakRef<Foe> parent = {};
    std::vector<double> params = {};
    std::vector<pf::WeakRef<Foe>> sources = {};
    std::optional<int> length = std::nullopt;

    void fillDefaults() {
        if (!inTime || *inTime == 0) inTime = 1;
        if (!outTime || *outTime == 0) outTime = 1;
        if (!stayTime) stayTime = std::numeric_limits<double>::infinity();
        if (!skin) skin = 0;
        if (!delay) delay = 0;
        if (!bullet) bullet = false;
    }
};
