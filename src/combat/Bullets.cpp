#include "combat/Bullets.h"

BehaviorParams::BehaviorParams(std::initializer_list<BehaviorParam> values) {
    for (const BehaviorParam& v : values) push(v);
}

void BehaviorParams::push(BehaviorParam p) {
    if (size_ < CAPACITY) values_[size_++] = p;
}

void BehaviorParams::setNum(std::size_t k, double v) {
    if (k >= CAPACITY) return;
    while (size_ <= k) values_[size_++] = BehaviorParam();
    values_[k].setNum(v);
}
