/*
 * Turns input callbacks into shared variable values and events. The first enable builds the
 * actions and registers this object for the gameplay map; later ones only switch that map on
 * again. A callback arrives in several phases and takes what it needs: held states are written in
 * each of them, triggers are set at the start, and events are raised when an action is performed
 * or cancelled.
 */
#include "Scripts/Core/Input/InputReader.h"

namespace varnel {
namespace {

// Without the phase test, a single press could set the trigger again when it is performed and
// cancelled.
void TriggerOnStart(const InputContext& context, BoolTriggerVariable& trigger) {
    if (context.phase == InputActionPhase::Started)
        trigger.SetValue(true);
}

void RaiseOn(InputActionPhase phase, const InputContext& context, const Event<>& event) {
    if (context.phase == phase)
        event.Raise();
}

} // namespace

VARNEL_REGISTER(InputReader)

void InputReader::OnLoaded(ContentReader& reader) {
    if (!_directionalInputRaw || !_directionalInputDetected || !_directionalInputMagnitude || !_rightStickInput ||
        !_rightStickInputDetected || !_swingInputDetected || !_swingSkillTriggerVariable ||
        !_attackTriggerBoolVariable || !_skillTriggerVariable || !_grappleInputDetected)
        reader.Error("every variable must be set");
}

void InputReader::OnEnable() {
    SingletonAsset::OnEnable();
    // OnDisable keeps mInput, so enabling again must not rebuild it: the existing subscriptions
    // are still in place.
    if (!mInput)
        mInput.emplace().Gameplay.SetCallbacks(this);
    SetGameplay();
}

void InputReader::OnDisable() {
    if (mInput)
        mInput->Gameplay.Disable();
    SingletonAsset::OnDisable();
}

void InputReader::SetGameplay() {
    // Has no effect before the first OnEnable, when there are no actions yet.
    if (mInput)
        mInput->Gameplay.Enable();
}

void InputReader::OnMove(InputContext context) {
    _directionalInputDetected->SetValue(context.IsHeld());
    _directionalInputMagnitude->SetValue(Length(context.value));
    // The input's y goes to z, the ground plane: (0.6, 0.8) is stored as (0.6, 0, 0.8), with
    // magnitude 1.
    _directionalInputRaw->SetValue({context.value.x, 0, context.value.y});
}

void InputReader::OnJump(InputContext context) {
    RaiseOn(InputActionPhase::Performed, context, JumpEvent);
    RaiseOn(InputActionPhase::Cancelled, context, JumpCancelledEvent);
}

void InputReader::OnPause(InputContext context) {
    RaiseOn(InputActionPhase::Performed, context, PauseEvent);
}

void InputReader::OnSwing(InputContext context) {
    _swingInputDetected->SetValue(context.IsHeld());
}

void InputReader::OnAttack(InputContext context) {
    TriggerOnStart(context, *_attackTriggerBoolVariable);
}

void InputReader::OnSkill(InputContext context) {
    TriggerOnStart(context, *_skillTriggerVariable);
}

void InputReader::OnSwingSkill(InputContext context) {
    TriggerOnStart(context, *_swingSkillTriggerVariable);
}

void InputReader::OnGrapplePointDash(InputContext context) {
    _grappleInputDetected->SetValue(context.IsHeld());
}

void InputReader::OnFreestyle(InputContext context) {
    _rightStickInputDetected->SetValue(context.IsHeld());
    // Unlike movement, this keeps y as y and sets z to 0.
    _rightStickInput->SetValue({context.value, 0});
}

void InputReader::OnResume(InputContext context) {
    RaiseOn(InputActionPhase::Performed, context, ResumeEvent);
}

} // namespace varnel
