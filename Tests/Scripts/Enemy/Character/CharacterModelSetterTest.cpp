/*
 * Checks that CharacterModelSetter adds a character's model as a child, points the Animator at
 * that model's bones, announces it through OnModelSet and hangs weapons from its hands. The
 * fixture records the name of each announced model, and the tests look at the scene tree and the
 * log for the result.
 */
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

#include "Engine/Animation/Animator.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CharacterModelSetterTest : public WorldTest {
protected:
    CharacterModelSetterTest() {
        setter.OnModelSet.Subscribe(&listener, [this](SceneObject& model) { models.push_back(model.Name()); });
    }

    // Looks the bone up on each call, because SetModel moves the Animator to another skeleton and
    // a kept handle would belong to the earlier model.
    [[nodiscard]] Handle<SceneObject> Hand(HumanBone hand) const {
        return character.GetComponent<Animator>()->GetBone(hand);
    }

    SceneObject& character = Spawn(R"({"position": [3, 0, 1], "rotation": [0, 90, 0],
        "components": {"Animator": {}, "CharacterModelSetter": {"_animator": "."}}})");
    // Initialised from character, so it has to stay declared after it.
    CharacterModelSetter& setter = *character.GetComponent<CharacterModelSetter>();
    std::vector<std::string> models;
};

TEST_F(CharacterModelSetterTest, EachModelIsAddedAtTheOriginAndTheAnimatorMovesToItsBones) {
    setter.SetModel(CharacterAssetReference("alien1"));
    setter.SetModel(CharacterAssetReference("player"));

    // The second model joins the first rather than replacing it, so the newest is the last child.
    ASSERT_EQ(character.Children().size(), 2u);
    EXPECT_EQ(models.size(), 2u);
    const SceneObject& hero = *character.Children()[1];
    EXPECT_EQ(models.back(), hero.Name());
    // The character stands at (3, 0, 1), so a model left at the world's origin would fail here.
    EXPECT_THAT(hero.Position(), IsNear(character.Position()));
    EXPECT_EQ(Hand(HumanBone::Hips)->Parent().Get(), &hero);
    EXPECT_EQ(character.GetComponent<Animator>()->GetAvatar()->Name(), "Human");
}

TEST_F(CharacterModelSetterTest, AnUnknownCharacterSetsNothing) {
    setter.SetModel(CharacterAssetReference("nobody"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Character asset nobody not found")));
    EXPECT_TRUE(character.Children().empty());
    EXPECT_TRUE(models.empty());
}

TEST_F(CharacterModelSetterTest, TheModelOfTheFirstFrameIsSetBeforeLaterListenersSubscribe) {
    SceneObject& actor = Spawn(R"({"components": {"Animator": {}, "CharacterModelSetter":
        {"_animator": ".", "_setModelOnStart": true, "_characterAsset": "player"}}})");
    Step();
    bool heard = false;
    actor.GetComponent<CharacterModelSetter>()->OnModelSet.Subscribe(&listener, [&] { heard = true; });
    // A second frame shows that the model is set once: there is still one child, and the late
    // listener stays unheard.
    Step();
    EXPECT_EQ(actor.Children().size(), 1u);
    EXPECT_FALSE(heard);
}

TEST_F(CharacterModelSetterTest, WeaponsGoInTheHandsThatAreAsked) {
    setter.SetModel(CharacterAssetReference("insurgent"));
    const Template& sword = *Assets().Load<Template>("Sword");
    const auto held = [&](HumanBone hand) { return Hand(hand)->Children().size(); };

    setter.AttachWeaponToHand(sword, WeaponHand::Right);
    EXPECT_EQ(held(HumanBone::RightHand), 1u);
    EXPECT_EQ(held(HumanBone::LeftHand), 0u);

    setter.AttachWeaponToHand(sword, WeaponHand::Dual);
    // Attaching does not take away what a hand already holds: the right hand has its first sword
    // plus one of the pair, the left only the other.
    ASSERT_EQ(held(HumanBone::RightHand), 2u);
    ASSERT_EQ(held(HumanBone::LeftHand), 1u);
    const SceneObject& left = *Hand(HumanBone::LeftHand)->Children()[0];
    const SceneObject& right = *Hand(HumanBone::RightHand)->Children()[1];
    // Relies on ids growing in the order of creation.
    EXPECT_LT(left.Id(), right.Id()) << "the left hand is armed first";
    EXPECT_THAT(right.Position(), IsNear(Hand(HumanBone::RightHand)->Position()));
    EXPECT_THAT(left.Rotation() * kForward, IsNear(Hand(HumanBone::LeftHand)->Rotation() * kForward));
}

TEST_F(CharacterModelSetterTest, ACharacterWithoutHandsHoldsNothing) {
    // No model has been set, so the Animator has no hand bones to offer.
    setter.AttachWeaponToHand(*Assets().Load<Template>("Sword"), WeaponHand::Left);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no hands")));
    EXPECT_TRUE(character.Children().empty());
}

// A model that lost its right hand holds a weapon only in the left: asked for the right or both, it holds nothing.
TEST_F(CharacterModelSetterTest, AMissingRightHandHoldsNothingThere) {
    setter.SetModel(CharacterAssetReference("insurgent"));
    const Template& sword = *Assets().Load<Template>("Sword");
    Hand(HumanBone::RightHand)->DestroyNow();
    // Both is all or nothing: with the right hand gone, the intact left hand is not armed either,
    // as the check after the loop shows.
    for (const WeaponHand hand : {WeaponHand::Right, WeaponHand::Dual}) {
        setter.AttachWeaponToHand(sword, hand);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no hands"))) << EnumName(hand);
    }
    EXPECT_TRUE(Hand(HumanBone::LeftHand)->Children().empty());
    setter.AttachWeaponToHand(sword, WeaponHand::Left);
    EXPECT_EQ(Hand(HumanBone::LeftHand)->Children().size(), 1u);
}

} // namespace
} // namespace varnel
