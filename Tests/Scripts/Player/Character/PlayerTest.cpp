/*
 * Strikes a player of 10 health twice and watches the image that its hit feedback lights. The
 * first blow takes 4 and leaves 6, so the image must light; the second takes exactly those 6, so
 * it must stay dark.
 */
#include "Scripts/Player/Character/Player.h"

#include "Engine/UI/Graphics/Image.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using PlayerTest = WorldTest;

TEST_F(PlayerTest, EveryBlowThatLeavesThePlayerStandingPlaysTheHitFeedbackAndADeadlyOneDoesNot) {
    SceneObject& hero = Spawn(R"({"components": {"Player": {"_maxHealth": 10, "_hitFeedback": "./Hit"},
        "CapsuleCollider": {}},
        "children": [{"name": "Hit", "components": {"Canvas": {}, "FeedbackPlayer": {"feedbacks": [
            {"$type": "ScreenFlashFeedback", "image": "./Flash", "duration": 0.3}]}},
          "children": [{"name": "Flash", "active": false, "components": {"Image": {}}}]}]})");
    Step();
    const Handle<SceneObject> flash = hero.Find("Hit/Flash");
    Player& player = *hero.GetComponent<Player>();

    player.TakeDamage(4, kForward);
    EXPECT_TRUE(flash->IsActiveSelf());
    // Half a second outlasts the 0.3 s flash. Without the wait, the image could still be lit from
    // the first blow when the second is checked.
    Run(0.5f);
    EXPECT_FALSE(flash->IsActiveSelf());

    // A blow that kills raises no hit reaction, so it flashes nothing.
    player.TakeDamage(6, kForward);
    EXPECT_FALSE(flash->IsActiveSelf());
}

} // namespace
} // namespace varnel
