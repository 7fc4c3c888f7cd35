/*
 * Builds the player and camera that the glider and grapple tests share. The members spawn both
 * objects before the constructor body runs; the body then publishes their transforms in the shared
 * variables, sets up the IK handler and steps the world once.
 */
#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Player/Character/PlayerIKHandler.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {

/// A player body with both web launchers, bound to the shared player variables, and a camera looking along +z.
class TraversalWorldTest : public SwingWorldTest {
protected:
    TraversalWorldTest() {
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
        Assets().Load<TransformVariable>("MainCamera")->SetValue(camera);
        player.GetComponent<PlayerIKHandler>()->Setup();
        Step();
    }

    // Also stops the body, so speed from an earlier glide is not carried into the next. It does
    // not step the world; the caller does that.
    void Place(Vec3 position, Vec3 facing = kForward) {
        player.SetPosition(position);
        player.LookAlong(facing);
        body.SetVelocity(kZero);
    }

    SceneObject& player = Spawn(R"({"name": "Player", "tag": "Player", "layer": "Player", "components": {
        "Rigidbody": {"useGravity": false, "constraints": {"rotation": true}},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8},
        "Animator": {}, "FullBodyIK": {}, "PlayerIKHandler": {}},
        "children": [
        {"name": "Left", "components": {"WebShooter": {"_webShooterVariable": "LeftWebShooter"}}},
        {"name": "Right", "components": {"WebShooter": {"_webShooterVariable": "RightWebShooter"}}}]})");
    SceneObject& camera = Spawn(R"({"name": "Camera", "position": [0, 5, -10]})");
    // Declared after player because members are initialised in order and this one reads from it.
    Rigidbody& body = *player.GetComponent<Rigidbody>();
};

} // namespace varnel
