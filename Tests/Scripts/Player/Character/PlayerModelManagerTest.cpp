/*
 * Swaps the model under a hero and checks which child objects remain and where the two web
 * launchers hang. Build makes the manager asset, a hero with both launchers as children, and a
 * first model to be replaced. The tests then change the model, by passing the hero or through the
 * shared player variable, and step the world before looking. The solver component is the one
 * difference between the two setups.
 */
#include "Scripts/Player/Character/PlayerModelManager.h"

#include "Engine/Animation/Animator.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class PlayerModelManagerTest : public WorldTest {
protected:
    // The text in `solver` is spliced in right after the last component, so it must be empty or
    // begin with a comma, as in `, "FullBodyIK": {}`.
    void Build(std::string_view solver) {
        Restart(R"([{"$type": "PlayerModelManager", "$name": "TestModels", "_leftWebShooter": "LeftWebShooter",
            "_rightWebShooter": "RightWebShooter", "_playerTransform": "PlayerTransform",
            "_playerModels": {"Model1": "InsurgentModel"}}])");
        hero = &Spawn(fmt::format(R"({{"components": {{"Animator": {{}}, "CharacterModelSetter": {{"_animator": "."}}
            {}}}, "children": [
            {{"name": "Left", "template": "WebLauncher", "components": {{"WebShooter": {{"_webShooterVariable": "LeftWebShooter"}}}}}},
            {{"name": "Right", "template": "WebLauncher", "components": {{"WebShooter": {{"_webShooterVariable": "RightWebShooter"}}}}}}]}})",
                                  solver));
        left = hero->Find("Left");
        right = hero->Find("Right");
        hero->GetComponent<CharacterModelSetter>()->SetModel(CharacterAssetReference("player"));
        Step();
        models = Assets().Load<PlayerModelManager>("TestModels");
    }

    // The launchers are left out by identity, since they too are direct children of the hero until
    // a change of model moves them.
    [[nodiscard]] std::vector<std::string> Models() const {
        std::vector<std::string> names;
        for (const std::unique_ptr<SceneObject>& child : hero->Children())
            if (child.get() != left.Get() && child.get() != right.Get())
                names.push_back(child->Name());
        return names;
    }

    SceneObject* hero = nullptr;
    // Both are found by name while still under the hero; the handles go on reaching them after
    // they move to a hand.
    Handle<SceneObject> left;
    Handle<SceneObject> right;
    Handle<PlayerModelManager> models;
};

TEST_F(PlayerModelManagerTest, AChangeOfModelReplacesTheOldOneAndPutsTheLaunchersOnTheNewHands) {
    Build(R"(, "FullBodyIK": {})");
    const std::vector<std::string> before = Models();
    ASSERT_EQ(before.size(), 1u);
    // The second pass sets the same model again: a single child afterwards shows that the previous
    // instance went, even with an equal name.
    for (int change = 0; change < 2; ++change) {
        models->SetModel(*hero, ModelName::Model1);
        Step();
        EXPECT_THAT(Models(), testing::ElementsAre("model_InsurgentModel")) << change;
        Animator& animator = *hero->GetComponent<Animator>();
        EXPECT_EQ(animator.Model()->Name(), "model_InsurgentModel");
        EXPECT_EQ(left->Parent(), animator.GetBone(HumanBone::LeftHand));
        EXPECT_EQ(right->Parent(), animator.GetBone(HumanBone::RightHand));
        EXPECT_THAT(left->LocalPosition(), IsNear(kZero));
    }
}

TEST_F(PlayerModelManagerTest, WithoutASolverTheModelChangesButTheLaunchersStayOffItsHands) {
    Build("");
    // SetPlayerModel is given no hero, so the variable that the manager's `_playerTransform` names
    // must hold one before the call.
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(*hero);
    models->SetPlayerModel(ModelName::Model1);
    Step();
    EXPECT_TRUE(log.Contains("FullBodyIK component not found on the transform."));
    EXPECT_THAT(Models(), testing::ElementsAre("model_InsurgentModel"));
    EXPECT_FALSE(left->Parent());
}

} // namespace
} // namespace varnel
