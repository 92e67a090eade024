/*
 * Drives one small armature through time by hand and compares the events it raises, in order, with
 * written-out lists. The fixture's listener turns each event into a short string in a shared log,
 * and take() empties that log between steps so that every check sees only what is new. Around this
 * the tests cover time scale, chained animations, listeners that change or destroy the armature,
 * dead owners, poses and unknown names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/armature/ArmatureFactory.h"

namespace {

// "loop": 1 s with events at its start, middle and near its end; "once": 0.5 s; "lead" runs into "loop".
const char* kData = R"({
  "format": 1, "factory": "test",
  "armatures": [ { "name": "!Armatures/Test",
    "bones": [ { "name": "body", "display": { "shape": "ellipse", "width": 20, "height": 20 } },
               { "name": "arm", "parent": "body", "x": 10, "display": { "shape": "rect", "width": 8, "height": 4 } } ],
    "animations": [
      { "name": "loop", "duration": 1, "loop": true,
        "events": [ { "label": "start", "time": 0 }, { "label": "mid", "time": 0.5 }, { "label": "late", "time": 0.9 } ],
        "tracks": [ { "bone": "body", "keys": [ { "time": 0 }, { "time": 0.5, "y": -10 }, { "time": 1 } ] } ] },
      { "name": "once", "duration": 0.5, "loop": false, "events": [ { "label": "x", "time": 0.25 } ] },
      { "name": "lead", "duration": 0.3, "loop": false, "next": "loop" } ] } ] })";

// Members are destroyed in reverse order, so the armature goes before the owner of its listeners
// and before the factory that built it.
struct Fixture : ::testing::Test {
    pf::ArmatureFactory factory;
    pf::Tweenable owner;
    std::unique_ptr<pf::Armature> arm;
    std::vector<std::string> log;

    void SetUp() override {
        factory.parseData(pf::SkeletonData::parse(kData, "test"));
        arm = factory.buildArmature("!Armatures/Test");
        listen(*arm, owner);
    }
    // Registers the same recorder for three event types, which makes three listeners for one
    // owner. Entries read as kind and name: "F:mid" for a frame label, "L:loop" for a finished
    // round, "C:once" for a completed animation.
    void listen(pf::Armature& a, pf::Tweenable& who) {
        auto record = [this](const pf::ArmatureEvent& e) {
            const char* kind = e.type == pf::ArmatureEventType::Frame ? "F:"
                             : e.type == pf::ArmatureEventType::LoopComplete ? "L:" : "C:";
            log.push_back(kind + std::string(e.name));
        };
        a.addEventListener(pf::ArmatureEventType::Frame, who, record);
        a.addEventListener(pf::ArmatureEventType::LoopComplete, who, record);
        a.addEventListener(pf::ArmatureEventType::Complete, who, record);
    }
    // Moves the log out and leaves an empty one behind, so a second call with no events in between
    // returns nothing.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using V = std::vector<std::string>;

TEST_F(Fixture, EventsInOrderAcrossLoopBoundaryBothWays) {
    struct Step { float scale; double dt; V expected; };
    struct Case { const char* name; std::vector<Step> steps; };
    const std::vector<Case> cases = {
        {"forward", {{1, 0.3, {"F:start"}},
                     {1, 0.9, {"F:mid", "F:late", "L:loop", "F:start"}},
                     {1, 3.0, {"F:mid", "F:late", "L:loop", "F:start", "F:mid", "F:late", "L:loop", "F:start",
                               "F:mid", "F:late", "L:loop", "F:start"}}}},
        {"backward", {{-1, 0.05, {}},
                      {-1, 0.5, {"F:late", "F:mid"}},
                      {-1, 0.5, {"F:start", "L:loop"}}}},
        {"reversing mid-way", {{1, 0.6, {"F:start", "F:mid"}},
                               {-1, 0.2, {"F:mid"}},
                               {2, 0.35, {"F:mid", "F:late", "L:loop", "F:start"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a negative or doubled scale, so each case starts its
        // animation at scale 1 and the steps set their own afterwards.
        arm->setTimeScale(1);
        arm->play("loop");
        take();
        int i = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(i++);
            arm->setTimeScale(s.scale);
            arm->advanceTime(s.dt);
            EXPECT_EQ(take(), s.expected);
        }
        EXPECT_EQ(arm->currentAnimation(), "loop");
        EXPECT_TRUE(arm->isPlaying());
    }
}

TEST_F(Fixture, NonLoopingAnimationCompletesOnceWithItsName) {
    struct Case { float scale; V expected; };
    // Backwards, the animation has to begin at its end, or it would never cross the label at 0.25.
    // At half speed, 0.6 s advances it by only 0.3 s: past the label but short of the 0.5 s end,
    // so completion comes in the next advance.
    for (const Case& c : {Case{1, {"F:x", "C:once"}}, Case{-1, {"F:x", "C:once"}}, Case{0.5f, {"F:x"}}}) {
        SCOPED_TRACE(c.scale);
        arm->setTimeScale(c.scale);
        arm->play("once");
        arm->advanceTime(0.6);
        EXPECT_EQ(take(), c.expected);
        arm->advanceTime(5);
        if (c.scale == 0.5f) {
            EXPECT_EQ(take(), V{"C:once"});
        }
        // The long second advance must not report completion again for an animation that has
        // already ended.
        EXPECT_TRUE(take().empty());
        EXPECT_TRUE(arm->isComplete());
        EXPECT_FALSE(arm->isPlaying());
        EXPECT_EQ(arm->currentAnimation(), "once");
    }
}

TEST_F(Fixture, LeadInContinuesIntoItsLoopWithTheRestOfTheTime) {
    arm->play("lead");
    // "lead" uses up 0.3 s and the other 0.6 s goes into "loop" within the same call, which passes
    // the labels at 0 and 0.5 and stops at 0.6.
    arm->advanceTime(0.9);
    EXPECT_EQ(take(), (V{"C:lead", "F:start", "F:mid"}));
    EXPECT_EQ(arm->currentAnimation(), "loop");
    EXPECT_NEAR(arm->currentTime(), 0.6, 1e-5);
}

TEST_F(Fixture, ListenerCanReplayStopOrDestroyInsideAnEvent) {
    pf::Tweenable other;
    // Restarting from inside the "mid" event drops the rest of that advance.
    arm->addEventListener(pf::ArmatureEventType::Frame, other, [&](const pf::ArmatureEvent& e) {
        if (e.name == "mid") e.armature.play("once");
    });
    arm->play("loop");
    // "mid" comes at 0.5 s with 1 s of this advance left. If that rest were spent on "once", its
    // label at 0.25 and its completion would be logged and its time would not be 0.
    arm->advanceTime(1.5);
    EXPECT_EQ(take(), (V{"F:start", "F:mid"}));
    EXPECT_EQ(arm->currentAnimation(), "once");
    EXPECT_NEAR(arm->currentTime(), 0, 1e-6);

    // The completion handler throws the armature away (what an owner's teardown does).
    arm->removeEventListeners(other);
    arm->addEventListener(pf::ArmatureEventType::Complete, other, [&](const pf::ArmatureEvent&) { arm.reset(); });
    // The armature is deleted while its own advanceTime() is still on the stack, so that method
    // must not touch its members once such a listener has returned.
    arm->advanceTime(1);
    EXPECT_EQ(arm, nullptr);
}

TEST_F(Fixture, ListenersOfADeadOwnerNeverRun) {
    auto shortLived = std::make_unique<pf::Tweenable>();
    int calls = 0;
    arm->addEventListener(pf::ArmatureEventType::Frame, *shortLived, [&](const pf::ArmatureEvent&) { ++calls; });
    // Three listeners come from the fixture's owner and one from the short-lived object.
    EXPECT_EQ(arm->numEventListeners(), 4u);
    shortLived.reset();
    EXPECT_EQ(arm->numEventListeners(), 3u);
    owner.cancelTweens(); // an owner's teardown cuts its listeners the same way
    EXPECT_EQ(arm->numEventListeners(), 0u);
    arm->play("loop");
    arm->advanceTime(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Fixture, StopResumeAndDispose) {
    arm->play("loop");
    arm->advanceTime(0.2);
    arm->stop();
    // A stopped armature ignores time: this second is lost and not made up after resume(). The
    // next 0.4 s therefore goes from 0.2 to 0.6 and crosses "mid" just once.
    arm->advanceTime(1);
    EXPECT_NEAR(arm->currentTime(), 0.2, 1e-6);
    arm->resume();
    arm->advanceTime(0.4);
    EXPECT_EQ(take(), (V{"F:start", "F:mid"}));
    arm->dispose();
    EXPECT_EQ(arm->numEventListeners(), 0u);
    // After dispose() the armature may still be called, but play() refuses and advancing raises
    // nothing.
    EXPECT_FALSE(arm->play("loop"));
    arm->advanceTime(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Fixture, BonesMoveWithTheAnimationAndFollowTheirParent) {
    arm->play("loop");
    float y0 = arm->pose("body")->y;
    arm->advanceTime(0.5);
    EXPECT_NEAR(arm->pose("body")->y, y0 - 10, 1e-4);
    // "arm" has no track of its own. Its pose includes its parent's, so it shares the body's y and
    // stays at its own offset of 10 in x.
    EXPECT_NEAR(arm->pose("arm")->y, arm->pose("body")->y, 1e-4);
    EXPECT_NEAR(arm->pose("arm")->x, 10, 1e-4);
    arm->advanceTime(0.25);
    // At 0.75 s the body is halfway between the keys -10 and 0, so linear interpolation gives -5.
    EXPECT_NEAR(arm->pose("body")->y, y0 - 5, 1e-4);
}

TEST_F(Fixture, UnknownNamesReportAndStandInWithoutStalling) {
    // play() returns false for an unknown name and still takes it as the current animation, which
    // is what lets a completion event carry that name.
    EXPECT_FALSE(arm->play("nope"));
    EXPECT_NE(arm->lastError().find("\"nope\""), std::string::npos);
    EXPECT_EQ(arm->currentAnimation(), "nope");
    arm->advanceTime(1);
    EXPECT_EQ(take(), V{"C:nope"}); // whoever waits for it still hears its end

    std::string error;
    auto missing = factory.buildArmature("!Armatures/Missing", &error);
    // An unknown armature gives a usable placeholder and not null; the error text is how a caller
    // learns of it.
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_NE(error.find("!Armatures/Missing"), std::string::npos);
    EXPECT_TRUE(missing->play("idle"));
    EXPECT_FALSE(missing->poses().empty());
}

TEST_F(Fixture, CostumeSwapReplacesOneBonesPicture) {
    pf::PartDisplay hat{pf::PartDisplay::Shape::Triangle, 5, 6, 0xff00ff00, {}};
    EXPECT_TRUE(arm->setBoneDisplay("arm", hat));
    // Indices follow the order of the bones in the data: 0 is "body" and 1 is "arm".
    EXPECT_EQ(arm->boneDisplay(1).shape, pf::PartDisplay::Shape::Triangle);
    EXPECT_EQ(arm->boneDisplay(0).shape, pf::PartDisplay::Shape::Ellipse);
    EXPECT_FALSE(arm->setBoneDisplay("tail", hat));
}

} // namespace
