/*
 * Checks skeleton data from both sides: small broken texts must be refused with a useful message,
 * and the shipped sets must contain what the game relies on. The shipped sets are loaded through a
 * factory, after which the tests look up armatures, animations, events and bone tracks directly in
 * the parsed data. Nothing is played or drawn here; looping, durations, labels and the span of key
 * rotations are read as plain values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armature/ArmatureFactory.h"

namespace {

// Adds only the outer object and the list brackets, so a text that closes one armature and opens
// another yields two entries, as the "twice" case does.
std::string withArmature(const std::string& armature) {
    return R"({"format":1,"armatures":[)" + armature + "]}";
}
// A complete, valid bone, so that a case built on it can fail only for the fault it adds
// elsewhere.
const std::string kBone = R"({"name":"b","display":{"shape":"rect","width":2,"height":2}})";

TEST(SkeletonData, BrokenDataIsRejectedWithAClearReason) {
    // reason is a fragment that must appear somewhere in the message, not the whole message.
    struct Case { std::string json; const char* reason; };
    // The two big numbers fail at different stages. 1e400 does not fit a double and is refused as
    // JSON, while 1e39 is a valid double that exceeds a float's 3.4e38 and is refused by the check
    // on the field, which can name "x".
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"format":1e400})", "not valid JSON"},
        {R"({"format":1,"extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested deeper"},
        {withArmature(R"({"name":"a","bones":[{"name":"b","x":1e39,"display":{"shape":"rect","width":2,)"
                      R"("height":2}}]})"),
         "\"x\" must be a finite number within range"},
        {R"({"format":2})", "format"},
        {withArmature(R"({"name":"a","bones":[]})"), "at least one bone"},
        {withArmature(R"({"name":"a","bones":[{"name":"b","parent":"c","display":{"shape":"rect","width":2,"height":2}}]})"),
         "listed before"},
        {withArmature(R"({"name":"a","bones":[{"name":"b","display":{"shape":"sparkle","width":2,"height":2}}]})"), "sparkle"},
        {withArmature(R"({"name":"a","bones":[{"name":"b","display":{"shape":"rect","width":2,"height":2,"color":"red"}}]})"),
         "colour"},
        {withArmature(R"({"name":"a","bones":[)" + kBone + R"(],"animations":[{"name":"i","duration":0}]})"), "duration"},
        {withArmature(R"({"name":"a","bones":[)" + kBone +
                      R"(],"animations":[{"name":"i","duration":1,"events":[{"label":"e","time":2}]}]})"),
         "outside"},
        {withArmature(R"({"name":"a","bones":[)" + kBone + R"(],"animations":[{"name":"i","duration":1,"next":"j"}]})"),
         "\"j\""},
        {withArmature(R"({"name":"a","bones":[)" + kBone +
                      R"(],"animations":[{"name":"i","duration":1,"tracks":[{"bone":"z","keys":[{"time":0}]}]}]})"),
         "unknown bone"},
        {withArmature(R"({"name":"a","bones":[)" + kBone +
                      R"(],"animations":[{"name":"i","duration":1,"tracks":[{"bone":"b","keys":[{"time":0.5},{"time":0.1}]}]}]})"),
         "time order"},
        {withArmature(R"({"name":"a","bones":[)" + kBone + "]},{\"name\":\"a\",\"bones\":[" + kBone + "]}"), "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            pf::SkeletonData::parse(c.json, "set.json");
            // Reached only when parse() returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const pf::SkeletonDataError& e) {
            std::string what = e.what();
            // Searching backwards from position 0 can match only at the very start, so the message
            // must begin with the source name given to parse().
            EXPECT_EQ(what.rfind("set.json", 0), 0u) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
    // A file that cannot be read raises the same exception type as bad content, so a caller needs
    // just one handler.
    EXPECT_THROW(pf::SkeletonData::load("/nonexistent/set.json"), pf::SkeletonDataError);
}

// The shipped data sets hold the names the game builds and plays.
TEST(SkeletonData, ShippedSetsHoldTheGamesNames) {
    // An empty next means that no animation follows. An empty label means that the row makes no
    // claim about events, not that the animation has none.
    struct Case { const char* factory; const char* armature; const char* animation; bool loop; const char* next;
                  const char* label; };
    const Case cases[] = {
        {"text", "!Text/LevelStart", "start", false, "", ""},
        {"text", "!Text/BossIncoming", "start", false, "", ""},
        {"foes", "!Armatures/GreenBush", "idle", true, "", "shoot1"},
        {"foes", "!Armatures/GreenBush", "dead", false, "", ""},
        {"foes", "!Armatures/WraithDark", "teleport", false, "", "move"},
        {"foes", "!Armatures/MonolithCosmicSmall", "out", false, "", "shoot2"},
        {"foes", "!Armatures/MonolithCosmicSmall", "in", false, "", "shoot"},
        {"foes", "!Armatures/UfoSteel", "shoot", false, "", ""},
        {"bosses1", "!Armatures/!Bosses/Protector", "walk", true, "", "step"},
        {"bosses1", "!Armatures/!Bosses/IceGolem", "pose1A", false, "", "whoosh"},
        {"bosses1", "!Armatures/!Bosses/IceGolem", "pose6B", true, "", ""},
        {"bosses1", "!Armatures/!Bosses/IceGolem", "hurt", false, "", ""},
        {"bosses3", "!Armatures/!Bosses/IceGolemB", "pose2A", false, "", "ceiling"},
        {"bosses3", "!Armatures/!Bosses/IceGolemB", "pose5A", false, "", "bam"},
        {"bosses3", "!Armatures/!Bosses/IceGolemB", "pose1B", true, "", ""},
        {"bosses3", "!Armatures/!Bosses/IceGolemB", "dead", false, "", ""},
        {"bosses1", "!Armatures/!Bosses/Turtle", "sway", true, "", "bam"},
        {"bosses2", "!Armatures/!Bosses/Vorgath", "idle1", false, "idle12", "open1"},
        {"bosses2", "!Armatures/!Bosses/Vorgath", "idle4", false, "idle42", "shock"},
        {"bosses2", "!Armatures/!Bosses/Halo", "idle", true, "", ""},
        {"bosses3", "!Armatures/!Bosses/GodlyB", "hurt", false, "", ""},
        {"bosses4", "!Armatures/!Bosses/BigEyeBabyB", "open", false, "", ""},
        {"players", "!Players/PlayerZelv", "right", true, "", ""},
        {"players", "!Players/PlayerBrodin", "die", false, "", ""},
        {"players", "!Players/SubBrodin", "out", false, "", "on"},
        {"kestorBomb", "!Players/KestorBomb", "in", false, "", "shoot4"},
        {"tumbBomb", "!Players/BombTumbix", "in", false, "", "shoot2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.armature) + " " + c.animation);
        // A new factory for each row holds only that row's set, so a name cannot be found thanks
        // to a set loaded earlier.
        pf::ArmatureFactory factory;
        factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/" + c.factory + ".json");
        // Has to stop the test here, because the next line dereferences the result of find()
        // without comparing it with end().
        ASSERT_TRUE(factory.hasArmature(c.armature));
        const pf::AnimationData* anim = factory.data()->armatures.find(c.armature)->second.findAnimation(c.animation);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->loop, c.loop);
        EXPECT_EQ(anim->next, c.next);
        // Tests the first character, so the search is skipped for an empty label.
        if (*c.label) {
            bool found = false;
            for (const pf::FrameEventData& e : anim->events) found |= e.label == c.label;
            EXPECT_TRUE(found);
        }
    }
}

TEST(SkeletonData, CostumePartsHaveATexturePerSkin) {
    pf::ArmatureFactory factory;
    factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/players.json");
    for (const auto& [name, arm] : factory.data()->armatures) {
        // Armatures without costume parts have no textures to look for.
        if (arm.skinParts.empty()) continue;
        SCOPED_TRACE(name);
        // These three armatures use one wing and one feather texture for both sides, so the side
        // is dropped from the part's name. The others keep the full part name.
        bool shared = name == "!Players/PlayerZelv" || name == "!Players/PlayerSelvine" ||
                      name == "!Players/PlayerZerivEraza";
        for (const std::string& part : arm.skinParts) {
            std::string tex = part;
            if (shared && part.ends_with("Wing")) tex = "Wing";
            if (shared && part.ends_with("Feather")) tex = "Feather";
            // Each part needs a texture for each of four skins. The name is the skin path, the
            // part and the number run together, in the form of "!Players/Zelv/Wing2".
            for (int k = 1; k <= 4; ++k)
                EXPECT_NE(factory.getTextureDisplay(arm.skinPath + tex + std::to_string(k)), nullptr) << tex << k;
        }
    }
    EXPECT_NE(factory.getTextureDisplay("!Players/Zelv/Wing2"), nullptr);
    // The counterpart of the line above: the sided name must be absent, which shows that the
    // shortening in the loop is needed and not just tolerated.
    EXPECT_EQ(factory.getTextureDisplay("!Players/Zelv/RightWing2"), nullptr);
}

} // namespace

// The golems' patterns fire once an A pose has completed into its looping B half, and a pattern change
// waits on "hurt": every A pose must end on its own, no B pose may (nor slam), and "hurt" lasts its 1.5 s
// at least.
TEST(SkeletonData, TheGolemsPosesEndIntoLoopingStances) {
    for (auto [set, name] : {std::pair{"bosses1", "!Armatures/!Bosses/IceGolem"},
                             std::pair{"bosses3", "!Armatures/!Bosses/IceGolemB"}}) {
        SCOPED_TRACE(name);
        pf::ArmatureFactory factory;
        factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/" + set + ".json");
        ASSERT_TRUE(factory.hasArmature(name));
        const auto& arm = factory.data()->armatures.find(name)->second;
        for (int k = 1; k <= 6; ++k) {
            // Builds the names "pose1A" and "pose1B" up to "pose6A" and "pose6B".
            const pf::AnimationData* a = arm.findAnimation("pose" + std::to_string(k) + "A");
            const pf::AnimationData* b = arm.findAnimation("pose" + std::to_string(k) + "B");
            // Both pointers are dereferenced below, so a missing half must end the test at once
            // and name its number.
            ASSERT_TRUE(a && b) << k;
            EXPECT_FALSE(a->loop);
            // With no next in the data, an A pose does not start its B half by itself; whoever
            // plays the poses has to do that once the completion arrives.
            EXPECT_TRUE(a->next.empty());
            EXPECT_GT(a->duration, 0);
            EXPECT_TRUE(b->loop);
            // A stance loops all through its pattern: a slam in it would shake the field hard every loop.
            for (const pf::FrameEventData& e : b->events) EXPECT_NE(e.label, "bam") << k;
        }
        const pf::AnimationData* hurt = arm.findAnimation("hurt");
        ASSERT_NE(hurt, nullptr);
        EXPECT_FALSE(hurt->loop);
        // A longer "hurt" is accepted, but a shorter one would complete before the 1.5 s are over.
        EXPECT_GE(hurt->duration, 1.5);
        EXPECT_NE(arm.findAnimation("idle"), nullptr);
        EXPECT_NE(arm.findAnimation("dead"), nullptr);
    }
}

// The protectors: their idles with the slam, a walk with two footsteps whose hips swing a leg each way
// (the legs must be seen to stride), "hurt" once for its 1.5 s at least, and "dead".
TEST(SkeletonData, TheProtectorsStrideOnTwoLegs) {
    struct Case {
        const char* set;
        const char* name;
        std::vector<const char*> slams; // the idles that carry "bam"
    };
    for (const Case& c : {Case{"bosses1", "!Armatures/!Bosses/Protector", {"idle3", "idle4"}},
                          Case{"bosses3", "!Armatures/!Bosses/ProtectorB", {"idle3", "idle4"}}}) {
        SCOPED_TRACE(c.name);
        pf::ArmatureFactory factory;
        factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/" + c.set + ".json");
        ASSERT_TRUE(factory.hasArmature(c.name));
        const auto& arm = factory.data()->armatures.find(c.name)->second;
        ASSERT_NE(arm.findAnimation("idle"), nullptr);
        for (const char* idle : c.slams) {
            const pf::AnimationData* a = arm.findAnimation(idle);
            ASSERT_NE(a, nullptr) << idle;
            EXPECT_TRUE(a->loop);
            // Asserted and not merely expected, since the next line reads events[0].
            ASSERT_EQ(a->events.size(), 1u) << idle;
            EXPECT_EQ(a->events[0].label, "bam");
            EXPECT_GE(a->duration, 4) << idle; // one slam a loop, a few seconds apart
        }
        const pf::AnimationData* walk = arm.findAnimation("walk");
        ASSERT_NE(walk, nullptr);
        EXPECT_TRUE(walk->loop);
        ASSERT_EQ(walk->events.size(), 2u);
        for (const pf::FrameEventData& e : walk->events) EXPECT_EQ(e.label, "step");
        for (const char* hip : {"leftHip", "rightHip"}) {
            // Tracks refer to bones by index, so the name is turned into an index first; a
            // negative result means that there is no such bone.
            const int bone = arm.findBone(hip);
            ASSERT_GE(bone, 0) << hip;
            // Both bounds start at 0, so the unrotated position counts as part of the swing. Keys
            // of -0.3 and 0.25 give a span of 0.55, which passes.
            float lo = 0, hi = 0;
            for (const pf::BoneTrack& t : walk->tracks)
                if (t.bone == bone)
                    for (const pf::BoneKey& k : t.keys) {
                        lo = std::min(lo, k.rotation);
                        hi = std::max(hi, k.rotation);
                    }
            EXPECT_GE(hi - lo, 0.5) << hip; // radians: about 29 degrees
        }
        const pf::AnimationData* hurt = arm.findAnimation("hurt");
        ASSERT_NE(hurt, nullptr);
        EXPECT_FALSE(hurt->loop);
        EXPECT_GE(hurt->duration, 1.5);
        const pf::AnimationData* dead = arm.findAnimation("dead");
        ASSERT_NE(dead, nullptr);
        // "dead" must not loop, or it would never complete.
        EXPECT_FALSE(dead->loop);
    }
}

// The animations a turtle's patterns play all loop; only "sway" slams, with one "bam" a loop of a few
// seconds, so the field is not shaken hard all through a pattern.
TEST(SkeletonData, TheTurtlesSlamOnlyInTheirSway) {
    // patterns lists every animation that must loop, including "sway", the one that is allowed to
    // slam.
    struct Case {
        const char* factory;
        const char* armature;
        std::vector<const char*> patterns;
    };
    const Case cases[] = {
        {"bosses1", "!Armatures/!Bosses/Turtle", {"idleAll", "idlePink", "idleYellow", "sway"}},
        {"bosses4", "!Armatures/!Bosses/TurtleB", {"idleAll", "sway", "idleOrange", "idleRed", "idleNone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armature);
        pf::ArmatureFactory factory;
        factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/" + c.factory + ".json");
        ASSERT_TRUE(factory.hasArmature(c.armature));
        const auto& arm = factory.data()->armatures.find(c.armature)->second;
        for (const char* name : c.patterns) {
            const pf::AnimationData* a = arm.findAnimation(name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_TRUE(a->loop) << name;
            // Counts the "bam" labels, because a second slam in one loop is as wrong as a missing
            // one.
            int bams = 0;
            for (const pf::FrameEventData& e : a->events) bams += e.label == "bam";
            // The string_view makes this a comparison of text; two plain char pointers would be
            // compared by address.
            EXPECT_EQ(bams, std::string_view(name) == "sway" ? 1 : 0) << name;
            // The length matters only for the animation that slams: at 4 s or more a loop, one
            // slam a loop keeps the shakes apart.
            if (bams) {
                EXPECT_GE(a->duration, 4) << name;
            }
        }
    }
}

// The wasps' patterns play their idles, walk legs and poses by name, and a pattern change waits on "hurt";
// their wings beat in every one of them but "dead".
TEST(SkeletonData, TheWaspsAnimationsAndBeatingWings) {
    struct Case {
        const char* factory;
        const char* armature;
        std::vector<const char*> animations;
    };
    const Case cases[] = {
        {"bosses1", "!Armatures/!Bosses/BigWasp",
         {"idle", "idle2", "idle3", "idle4", "idle5", "idle6", "idle7", "left", "right", "hurt"}},
        {"bosses4", "!Armatures/!Bosses/BigWaspB",
         {"idle", "idle2", "idle3", "idle4", "idle5", "idle6", "left", "right", "hurt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armature);
        pf::ArmatureFactory factory;
        factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/" + c.factory + ".json");
        ASSERT_TRUE(factory.hasArmature(c.armature));
        const auto& arm = factory.data()->armatures.find(c.armature)->second;
        // The bone's index is found by name, because the tracks below hold only indices.
        int wing = -1;
        for (std::size_t k = 0; k < arm.bones.size(); ++k)
            if (arm.bones[k].name == "leftLimb") wing = int(k);
        ASSERT_GE(wing, 0);
        for (const char* name : c.animations) {
            SCOPED_TRACE(name);
            const pf::AnimationData* a = arm.findAnimation(name);
            ASSERT_NE(a, nullptr);
            // In these lists "hurt" is the only animation that ends; all the others have to loop.
            EXPECT_EQ(a->loop, std::string(name) != "hurt");
            // The bounds start far outside the range of real angles, so only keys count. If the
            // wing has no keys, the span stays hugely negative and fails the check below instead
            // of passing unnoticed.
            float lo = 1e9f, hi = -1e9f;
            for (const pf::BoneTrack& t : a->tracks)
                if (t.bone == wing)
                    for (const pf::BoneKey& k : t.keys) lo = std::min(lo, k.rotation), hi = std::max(hi, k.rotation);
            EXPECT_GE(hi - lo, 0.3) << "the wing hardly moves"; // radians
        }
        // The pointer is not checked here because "hurt" is in both lists, so the loop above has
        // already ended the test if it is missing.
        EXPECT_GE(arm.findAnimation("hurt")->duration, 1.5);
        const pf::AnimationData* dead = arm.findAnimation("dead");
        ASSERT_NE(dead, nullptr);
        EXPECT_FALSE(dead->loop);
    }
}
