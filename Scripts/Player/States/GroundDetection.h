#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Tells the player's graph every frame, through a shared flag, whether the player stands on ground, and sets a
/// falling player down on the ground it finds.
class GroundDetection : public Component {
public:
    /// From 1 m above the feet to 0.5 m below them.
    static constexpr float kRayStartHeight = 1;
    static constexpr float kRayLength = 1.5f;

    /// Whether ground lies under the feet. A falling body over ground stops falling and is put on it; a rising one
    /// is left alone. Without ground the body is left alone too.
    bool DetectGround();

    /// The last hit; absent after a miss.
    [[nodiscard]] const std::optional<RaycastHit>& Hit() const { return hit; }

    /// Animation events of the landing roll; they only leave a trace in the editor's log.
    void RollingStart();
    void RollingStop();

private:
    void Awake() override;
    void Update() override;

    Handle<LayerMaskVariable> _layerMask;
    Handle<BoolVariable> _boolVariable;
    Handle<Rigidbody> rb;
    std::optional<RaycastHit> hit;

    VARNEL_CLASS(GroundDetection, Component, _layerMask, _boolVariable, rb, RollingStart, RollingStop)
};

/// Moves a look target ahead of the player's head, along the stick while it is held and along the facing otherwise,
/// at most `_deltaMultiplier` metres a second.
class LookAtObject : public Component {
private:
    void FixedUpdate() override;

    float _deltaMultiplier = 5;
    Handle<SceneObject> _player;
    Handle<SceneObject> _head;
    Handle<Vector3Variable> _input;
    Handle<BoolVariable> _inputDetected;

    VARNEL_CLASS(LookAtObject, Component, _deltaMultiplier, _player, _head, _input, _inputDetected)
};

} // namespace varnel
