/*
 * Fires and stops webs through the manager on a player with two hands, then steps the world to see
 * when the line is attached. The fixture makes the audio object and the player, sets up the IK and
 * counts the sounds heard. The tests rest on timing: a shot sounds at once, but its line attaches
 * after the delay given to the call.
 */
#include "Scripts/Player/Web/WebShooterManager.h"

#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Player/Character/PlayerIKHandler.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class WebShooterManagerTest : public WorldTest {
protected:
    WebShooterManagerTest() {
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
        player.GetComponent<PlayerIKHandler>()->Setup();
        Step();
        // Subscribed after the first step, so a sound from the scene's start is not counted as a
        // shot.
        Audio().OnPlayed.Subscribe(&listener, [this](const Voice&) { ++sounds; });
    }

    SceneObject& audio = Spawn(R"({"template": "AudioManager"})");
    SceneObject& player = Spawn(
        R"({"name": "Player", "components": {"Animator": {}, "FullBodyIK": {}, "PlayerIKHandler": {}}, "children": [
        {"name": "Left", "components": {"WebShooter": {"_webShooterVariable": "LeftWebShooter"}}},
        {"name": "Right", "components": {"WebShooter": {"_webShooterVariable": "RightWebShooter"}}}]})");
    WebShooterManager& manager = WebShooterManager::Instance();
    Vector3Variable& defaultPoint = *Assets().Load<Vector3Variable>("SwingIdealPoint");
    int sounds = 0;
};

TEST_F(WebShooterManagerTest, TheLineAttachesWhenTheHandIsUpAtThePointOfTheCall) {
    defaultPoint.SetValue({0, 40, 10});
    bool completed = false;
    manager.StartShooter(WebShooterHand::Left, {}, [&] { completed = true; }, 0.2f);
    // Moved after the call: the line must still attach at (0, 40, 10), the default point when the
    // shot began.
    defaultPoint.SetValue({5, 5, 5});
    EXPECT_EQ(sounds, 1);
    WebShooter& left = *manager.GetWebShooter(WebShooterHand::Left);
    EXPECT_FALSE(left.IsGrappling());
    // 0.3 s outlasts the 0.2 s delay.
    Run(0.3f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(left.IsGrappling());
    EXPECT_THAT(left.AttachPoint(), IsNear(Vec3(0, 40, 10)));
    EXPECT_TRUE(manager.IsAnyWebShooterGrappling());
    EXPECT_FALSE(manager.GetWebShooter(WebShooterHand::Right)->IsGrappling());

    manager.StopShooter(WebShooterHand::Left);
    EXPECT_FALSE(manager.IsAnyWebShooterGrappling());
}

TEST_F(WebShooterManagerTest, AHandStoppedFirstNeverAttachesButTheShotWasHeard) {
    manager.StartShooter(WebShooterHand::Right, Vec3(1, 30, 1), {}, 0.5f);
    // The 0.1 s here ends before the 0.5 s attach delay, and the run of 1 s outlasts both.
    manager.StopShooter(WebShooterHand::Right, 0.1f);
    Run(1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(manager.IsAnyWebShooterGrappling());
    // 7 names neither hand, and both lookups fall back to the left.
    EXPECT_EQ(manager.GetWebShooter(static_cast<WebShooterHand>(7)), manager.GetWebShooter(WebShooterHand::Left));
    EXPECT_EQ(WebShooterManager::GetBiped(static_cast<WebShooterHand>(7)), FullBodyEffector::LeftHand);
}

} // namespace
} // namespace varnel
