#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr Vec3 kAnchor{0, 20, 0};
constexpr float kRope = 10;

class SwingReleaseTest : public WorldTest {
protected:
    SwingReleaseTest() {
        Assets().Load<Vector3Variable>("SwingIdealPoint")->SetValue(kAnchor);
        body = &Spawn(R"({"components": {"Rigidbody": {"useGravity": false}, "AnimationComponent": {},
            "GraphOwner": {"graph": "PlayerGraph"}}})");
        Step();
    }

    /// Lets go in the player's graph `angle` degrees out behind the anchor, the body pitched up or down along +z,
    /// moving at `velocity`. The velocity as the release sets it, before the lift that the next physics step applies.
    Vec3 LetGo(float angle, bool facingUp, Vec3 velocity) {
        GraphOwner& graph = *body->GetComponent<GraphOwner>();
        // Somewhere off the line between releases.
        graph.TriggerState("Death State");
        const float radians = Radians(angle);
        body->SetPosition(kAnchor + kRope * Vec3(0, -std::cos(radians), -std::sin(radians)));
        body->SetRotation(LookRotation(Normalized(Vec3(0, facingUp ? 0.5f : -0.5f, 1)), kUp));
        Rigidbody& rigidbody = *body->GetComponent<Rigidbody>();
        rigidbody.SetVelocity(velocity);
        graph.TriggerState("Swing Release State");
        return rigidbody.Velocity();
    }

    [[nodiscard]] float RisingSpeed() const { return body->GetComponent<Rigidbody>()->Velocity().y; }

    [[nodiscard]] std::string Animation() const {
        return std::string(body->GetComponent<AnimationComponent>()->CurrentState()->Clip()->Name());
    }

    Handle<SceneObject> body;
};

TEST_F(SwingReleaseTest, TheAngleAndFacingChooseTheReleaseAnimationAndWhetherThePlayerIsThrownUp) {
    struct Case {
        float angle;
        bool facingUp;
        std::string_view animation;
        Vec3 released;
    };
    // Only a wide swing facing up throws the player 70 degrees above its facing, at 10 m/s or more. The two back-air
    // moves take turns, and the quiet release does not advance them. Every release then rises at 20 m/s.
    constexpr Vec3 kSwinging{0, 5, 4};
    const float pitch = Radians(70);
    const Case cases[] = {
        {10, true, "ReleaseOpen", kSwinging},
        {17, true, "BackAirKeep", kSwinging},
        {25, true, "BackAirRoll", Vec3(0, std::sin(pitch), std::cos(pitch)) * 10.0f},
        {30, false, "BackAirKeep", kSwinging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} degrees, facing {}", c.angle, c.facingUp ? "up" : "down"));
        EXPECT_THAT(LetGo(c.angle, c.facingUp, kSwinging), IsNear(c.released, 0.01f));
        EXPECT_EQ(Animation(), c.animation);
        Step();
        EXPECT_FLOAT_EQ(RisingSpeed(), 20);
    }
}

} // namespace
} // namespace varnel
