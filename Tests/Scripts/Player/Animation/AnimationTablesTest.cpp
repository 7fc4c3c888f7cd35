/*
 * Checks the animation tables that player code looks clips up in: generic, hit, freestyle, release
 * and takedown animations, and the indexed transition list. The first test reads the authored
 * assets and asks for entries by enumerator or name, so a new freestyle trick or takedown without
 * an entry fails here. The other two build small tables of their own to pin down what a lookup
 * does when it misses.
 */
#include "Scripts/Player/Animation/AnimationSO.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTablesTest : public WorldTest {};

TEST_F(AnimationTablesTest, EveryEntryThatTheGamePlaysIsAuthored) {
    const GenericAnimationContainerSO& generic = GenericAnimationContainerSO::Instance();
    // An entry may exist and still hold no animation, so the lookup and the value found are both
    // tested.
    for (const GenericAnimationName name :
         {GenericAnimationName::Surprised, GenericAnimationName::Die, GenericAnimationName::Prepare})
        EXPECT_TRUE(generic.Animations.Find(name) && *generic.Animations.Find(name)) << EnumName(name);
    EXPECT_TRUE(generic.HitAnimations.Find(HitAnimationName::Default));
    for (const auto& trick : kEnumerators<AerialFreestyleName>)
        EXPECT_TRUE(generic.SwingFreestyleAnimations.Find(trick.value)) << trick.name;

    const Handle<AnimationDictionarySO> releases = Assets().Load<AnimationDictionarySO>("ReleaseAnimations");
    for (const char* name : {"no_animation_release", "Jmp_BackAir_Keep", "Jmp_BackAir_Roll_Loop"})
        EXPECT_TRUE(releases->GetTransition(name)) << name;
    // A name without an entry gives null, not some default transition.
    EXPECT_EQ(releases->GetTransition("Jmp_FrontAir"), nullptr);

    // The jump takedown reacts to the end of its first clip, so its attacker half must be a sequence.
    AttackerVictimAnimationSO& takedowns = AttackerVictimAnimationSO::Instance();
    for (const auto& id : kEnumerators<AttackerVictimAnimationID>) {
        const AttackerVictimAnimation* pair = takedowns.Animations.Find(id.value);
        ASSERT_TRUE(pair) << id.name;
        EXPECT_TRUE(pair->AttackerAnimation && pair->VictimAnimation) << id.name;
    }
    EXPECT_EQ(takedowns.Animations.Find(AttackerVictimAnimationID::JumpTakedown)->AttackerAnimation.Kind(),
              AnimationKind::Sequence);
}

TEST_F(AnimationTablesTest, ChoosingATakedownKeepsThePairUntilAKnownOneReplacesIt) {
    // This table holds Takedown1 alone, which makes JumpTakedown an ID that is valid as an
    // enumerator but has no pair.
    Restart(R"([{ "$type": "AttackerVictimAnimationSO", "$name": "TakedownAnimations", "Animations": {
        "Takedown1": { "AttackerAnimation": "Takedown1Attacker", "VictimAnimation": "Takedown1Victim" } } }])");
    AttackerVictimAnimationSO& takedowns = AttackerVictimAnimationSO::Instance();
    EXPECT_FALSE(takedowns.CurrentAnimation());

    const AttackerVictimAnimation* chosen = takedowns.SetAttackAnimation(AttackerVictimAnimationID::Takedown1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->VictimAnimation.Name(), "Takedown1Victim");

    // A failed choice returns null and logs once, yet leaves the current pair as it was; callers
    // must check the returned pointer, as CurrentAnimation still gives Takedown1.
    EXPECT_EQ(takedowns.SetAttackAnimation(AttackerVictimAnimationID::JumpTakedown), nullptr);
    EXPECT_EQ(log.Count("Animation with ID JumpTakedown not found."), 1);
    ASSERT_TRUE(takedowns.CurrentAnimation());
    EXPECT_EQ(takedowns.CurrentAnimation()->AttackerAnimation.Name(), "Takedown1Attacker");
}

TEST_F(AnimationTablesTest, TheIndexPicksTheTransitionAndAnIndexBeyondTheListIsReported) {
    const Handle<AnimationSO> sides =
        Assets().Create<AnimationSO>(Json::Parse(R"({"_transitions": ["FlipForward", "FlipBackward"]})"));
    EXPECT_EQ(sides->Transition().Name(), "FlipForward");
    sides->SetAnimationIndex(1);
    EXPECT_EQ(sides->Transition().Name(), "FlipBackward");

    // Index 2 with one transition is out of range. The error is logged as the asset is created,
    // before Transition is asked for, and Transition then gives an empty result instead of reading
    // past the list.
    const Handle<AnimationSO> wrong =
        Assets().Create<AnimationSO>(Json::Parse(R"({"_animationIndex": 2, "_transitions": ["Idle"]})"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("_animationIndex")));
    EXPECT_FALSE(wrong->Transition());
}

} // namespace
} // namespace varnel
