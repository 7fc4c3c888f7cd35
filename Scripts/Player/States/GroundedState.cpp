/*
 * Drives the player on foot from the stick. Each update feeds the stick's magnitude to the
 * animation, sets facing and velocity, and then offers the grapple search the camera's level
 * direction. The combat variant adds the attack button on entering, and the evade variant changes
 * no behaviour here.
 */
#include "Scripts/Player/States/GroundedState.h"

#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"

namespace varnel {

VARNEL_REGISTER(GroundedState)
VARNEL_REGISTER(CombatGroundedState)
VARNEL_REGISTER(EvadeState)

void GroundedState::OnEnter() {
    StateBase::OnEnter();
    CameraRigManager::Instance().SetFOVToDefault();
}

void GroundedState::OnExit() {
    StateBase::OnExit();
    if (const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Existing())
        detector->DisableUI();
}

void GroundedState::OnUpdate() {
    const float magnitude = ValueOf(_directionInputMagnitude);
    BlendAnimation(magnitude);
    Move(magnitude);
    // From the street too, the grapple input zips the player up to a target in sight.
    const Handle<TransformVariable> camera = ScriptableVariableHolder::Instance().MainCameraVariable;
    // Without a camera the search still runs, with a zero direction.
    const Handle<SceneObject> view = camera ? camera->Value() : nullptr;
    if (const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Instance())
        detector->FindAndPlay(view ? Utility::AsXZOnlyV3(view->Forward()) : Vec3(), false);
}

void GroundedState::BlendAnimation(float magnitude) const {
    // The parameter is set on a linear mixer only; a single clip or a sequence plays on unaffected
    // by the stick.
    if (mAnimationState && mAnimationState->Kind() == AnimationKind::LinearMixer)
        mAnimationState->SetParameter(magnitude);
}

void GroundedState::Move(float magnitude) const {
    if (!rb)
        return;
    if (magnitude > kInputThreshold) {
        // The turn comes first because the velocity follows the facing, not the stick. The
        // magnitude does not scale the speed: 0.2 and 1 both give the full _movementSpeed.
        CharacterRotator::LookTowardsDirection(*transform, ValueOf(_directionInput));
        rb->SetVelocity(transform->Forward() * ValueOf(_movementSpeed));
    } else if (!rb->IsKinematic()) {
        // The whole velocity is cleared, the vertical part included.
        rb->SetVelocity(kZero);
    }
}

void CombatGroundedState::OnEnter() {
    GroundedState::OnEnter();
    const Handle<TransformVariable> button = ScriptableVariableHolder::Instance().AttackButtonVariable;
    if (const Handle<SceneObject> object = button ? button->Value() : nullptr)
        object->SetActive(true);
}

} // namespace varnel
