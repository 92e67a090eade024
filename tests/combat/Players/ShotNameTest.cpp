// A weapon rule's shot name is its record, found where the rule is compiled.
#include <gtest/gtest.h>

#include <sstream>

#include "combat/Players/Arms.h"

static_assert(ShotName("zelvWhite").record() == &Bullets::zelvWhite);
static_assert(ShotName("quorlAim").record() == &Bullets::quorlAim);
static_assert(ShotName().record() == nullptr);

TEST(ShotName, ReadsAndComparesAsItsName) {
    const Fire f{.type = "kestorLazor", .speed = 9};
    EXPECT_EQ(f.type.record(), &Bullets::kestorLazor);
    EXPECT_EQ(f.type, "kestorLazor");
    EXPECT_FALSE(f.type == "kestorBullet");
    EXPECT_EQ(std::string_view(f.type), "kestorLazor");
    std::ostringstream out;
    out << f.type;
    EXPECT_EQ(out.str(), "kestorLazor");
    EXPECT_EQ(Fire{}.type.name(), "");
}
