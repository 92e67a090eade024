#include "combat/CombatField.h"
#include "combat/Item.h"

namespace {

class ItemRing : public CombatField {
protected:
    std::vector<std::unique_ptr<Item>> items;
    Item& drop() {
        auto& it = *items.emplace_back(std::make_unique<Item>());
        level->itemLayer->addChild(it);
        it.registerInLevel();
        return it;
    }
};

} // namespace

TEST_F(ItemRing, ReusingASlotTearsTheOlderItemDown) {
    Item& first = drop();
    Item& second = drop();
    for (int k = 2; k < 300; ++k) drop();
    Item& late = drop(); // the 301st takes slot 0
    EXPECT_EQ(level->items[0], &late);
    EXPECT_TRUE(first.killed);
    EXPECT_EQ(first.parent(), nullptr); // not left frozen on screen
    EXPECT_FALSE(second.killed);
    first.kill(); // leaves the newer item's slot alone
    EXPECT_EQ(level->items[0], &late);
    second.kill();
    EXPECT_EQ(level->items[1], nullptr);
}
