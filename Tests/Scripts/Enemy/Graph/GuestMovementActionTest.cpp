#include "Scripts/Core/Variables/GameVariables.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr std::string_view kCarryGraph = R"([{"$type": "StateMachine", "$name": "CarryGraph", "states": {
    "Carried": {"$type": "ActionState", "actions": [{"$type": "GuestMovementAction", "_neverEndAction": true,
        "_guestPosition": "GuestPosition", "_playerTransform": "PlayerTransform"}]}}}])";

class GuestMovementActionTest : public WorldTest {};

// With the player at the origin and the guest position 1 m ahead of it, a victim nearer to the player than that,
// or less than a quarter of a square metre farther, is put onto it; one clearly farther off stays where it is.
TEST_F(GuestMovementActionTest, AVictimIsPutOntoTheGuestPositionOnlyWhenNotClearlyFartherFromThePlayer) {
    Restart(kCarryGraph);
    constexpr Vec3 guest(0, 0, 1);
    SceneObject& player = Spawn(R"({"name": "Hero"})");
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(&player);
    Assets().Load<Vector3Variable>("GuestPosition")->SetValue(guest);
    const struct {
        Vec3 start;
        bool carried;
    } cases[] = {{{0, 0, -0.5f}, true}, {{1.1f, 0, 0}, true}, {{0, 0, 1.2f}, false}, {{3, 0, 0}, false}};
    std::vector<Handle<SceneObject>> victims;
    for (const auto& victim : cases) {
        SceneObject& object =
            Spawn(R"({"components": {"SimpleCharacter": {}, "GraphOwner": {"graph": "CarryGraph"}}})");
        object.SetPosition(victim.start);
        victims.emplace_back(&object);
    }
    Step(3);
    for (std::size_t index = 0; index < victims.size(); ++index)
        EXPECT_THAT(victims[index]->Position(), IsNear(cases[index].carried ? guest : cases[index].start))
            << "victim starting at " << fmt::format("{}", cases[index].start);
}

} // namespace
} // namespace varnel
