/*
 * Hands a part's coordinates from the live object to a shared record, which PartRef reads once its
 * weak reference is empty.
 */
#include "combat/BossPart.h"

BossPart::BossPart(std::string_view factory) {
    bossFactory = std::string(factory);
    score = 0;
}

BossPart::~BossPart() {
    place_->x = x();
    place_->y = y();
}

double PartRef::x() const {
    if (const BossPart* part = ref_.get()) return part->x();
    return place_ ? place_->x : 0;
}

double PartRef::y() const {
    if (const BossPart* part = ref_.get()) return part->y();
    return place_ ? place_->y : 0;
}
