/*
 * Plays a list of feedbacks, a camera shake and a screen flash, from one component and follows
 * both through their course. The shake is read from the camera brain's offset and the flash from
 * the colour and active state of its image. Both move on with the frames, so each check depends on
 * how much time has run since playing.
 */
#include "Scripts/Core/Feedback/FeedbackPlayer.h"

#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphics/Image.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class FeedbackPlayerTest : public WorldTest {
protected:
    FeedbackPlayerTest() {
        eye = Spawn(R"({"components": {"Camera": {}, "CameraBrain": {}}})").GetComponent<CameraBrain>();
        Spawn(R"({"position": [0, 2, -5], "components": {"VirtualCamera": {}}})");
        // The flash image is a child of the player that starts inactive, so its being active later
        // shows that the feedback switched it on.
        SceneObject& hit = Spawn(R"({"components": {"Canvas": {},
            "FeedbackPlayer": {"feedbacks": [
                {"$type": "CameraShakeFeedback", "duration": 0.2, "amplitude": 0.5, "frequency": 20},
                {"$type": "ScreenFlashFeedback", "image": "./Flash", "color": [1, 0, 0, 0.4], "duration": 0.3}]}},
            "children": [{"name": "Flash", "active": false, "components": {"Image": {}}}]})");
        player = hit.GetComponent<FeedbackPlayer>();
        flash = hit.Find("Flash")->GetComponent<Image>();
        Step();
    }

    Handle<CameraBrain> eye;
    Handle<FeedbackPlayer> player;
    Handle<Image> flash;
};

TEST_F(FeedbackPlayerTest, PlayingShakesTheViewAndFlashesTheScreenThenBothDieAway) {
    // Taken after the fixture's first frame, as the place the view must return to.
    const Vec3 still = eye->Owner().Position();
    player->PlayFeedbacks();
    Step(3);
    EXPECT_GT(Length(eye->ShakeOffset()), 0.0f);
    // The amplitude of 0.5 bounds each of two axes, so the offset is at most 0.5 times the root of
    // 2, about 0.71.
    EXPECT_LE(Length(eye->ShakeOffset()), 0.5f * std::numbers::sqrt2_v<float>);
    EXPECT_TRUE(flash->Owner().IsActiveSelf());
    EXPECT_GT(flash->color.a, 0.0f);
    // Only the alpha falls from its 0.4, while the red stays at 1.
    EXPECT_LT(flash->color.a, 0.4f);
    EXPECT_EQ(flash->color.r, 1);

    // Outlasts both the shake of 0.2 s and the flash of 0.3 s.
    Run(0.5f);
    EXPECT_THAT(eye->Owner().Position(), IsNear(still));
    EXPECT_FALSE(flash->Owner().IsActiveSelf());

    // Played again, the flash starts over from its full colour.
    player->PlayFeedbacks();
    EXPECT_TRUE(flash->Owner().IsActiveSelf());
    EXPECT_NEAR(flash->color.a, 0.4f, 0.01f);

    // Switched off halfway, it leaves no tint behind for when it is back.
    Step(3);
    player->Owner().SetActive(false);
    player->Owner().SetActive(true);
    EXPECT_FALSE(flash->Owner().IsActiveSelf());
}

} // namespace
} // namespace varnel
