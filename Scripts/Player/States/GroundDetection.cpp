/*
 * Probes for ground with a downward ray and settles a falling body on what it hits; separately,
 * moves a look target towards a point near the head at limited speed.
 */
#include "Scripts/Player/States/GroundDetection.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Debug/DebugUtils.h"

namespace varnel {

VARNEL_REGISTER(GroundDetection)
VARNEL_REGISTER(LookAtObject)

void GroundDetection::Awake() {
    if (!rb)
        rb = GetComponent<Rigidbody>();
}

void GroundDetection::Update() {
    const bool isGrounded = DetectGround();
    if (_boolVariable)
        _boolVariable->SetValue(isGrounded);
}

bool GroundDetection::DetectGround() {
    const LayerMask layers = _layerMask ? _layerMask->Value() : LayerMask::All();
    const Vec3 feet = Owner().Position();
    // With the feet at height 10 the ray runs from 11 to 9.5, so ground slightly above the feet is
    // found too. A falling body is then lifted to 10.3 or lowered to 9.7, whichever the hit says.
    hit = Physics::Raycast(feet + kUp * kRayStartHeight, kDown, kRayLength, layers, Triggers::Ignore);
    if (hit && rb && rb->Velocity().y < 0) {
        rb->SetVelocity({rb->Velocity().x, 0, rb->Velocity().z});
        Owner().SetPosition({feet.x, hit->point.y, feet.z});
    }
    return hit.has_value();
}

void LookAtObject::FixedUpdate() {
    if (!_player || !_head)
        return;
    const bool followsInput = _inputDetected && _inputDetected->Value() && _input;
    const Vec3 goal = _head->Position() + (followsInput ? _input->Value() : _player->Forward());
    const Vec3 position = Owner().Position();
    const float reach = Time::Delta() * _deltaMultiplier;
    const Vec3 offset = goal - position;
    // A step of 0.02 s at the default 5 allows 0.1 m. Taking the goal itself within that reach
    // prevents overshoot and avoids normalizing a zero offset.
    Owner().SetPosition(Length(offset) <= reach ? goal : position + Normalized(offset) * reach);
}

void GroundDetection::RollingStart() {
    DebugUtils::Log("RollingStart");
}

void GroundDetection::RollingStop() {
    DebugUtils::Log("RollingStop");
}

} // namespace varnel
