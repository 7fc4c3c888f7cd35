/*
 * Declares the data asset that receives input callbacks and passes them on in two ways: states and
 * triggers go to variable assets, and momentary actions go out as events. The action set is
 * created on the first enable and then stays with the asset.
 */
#pragma once

#include "Scripts/Core/Input/GameInputActions.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Writes the player's input into shared variables, from the moment the asset is loaded.
class InputReader : public SingletonAsset<InputReader>, public IGameplayActions, public IUIActions {
public:
    // Raised in the performed phase, JumpCancelledEvent in the cancelled one; the started phase
    // raises neither.
    Event<> JumpEvent;
    Event<> JumpCancelledEvent;
    Event<> PauseEvent;
    Event<> ResumeEvent;

    void OnLoaded(ContentReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetGameplay();

    void OnMove(InputContext context) override;
    void OnJump(InputContext context) override;
    void OnPause(InputContext context) override;
    void OnSwing(InputContext context) override;
    void OnAttack(InputContext context) override;
    void OnSkill(InputContext context) override;
    void OnSwingSkill(InputContext context) override;
    void OnGrapplePointDash(InputContext context) override;
    // Pure in IGameplayActions, so it needs a body here even though the action has no effect.
    void OnEditorPause(InputContext) override {}
    void OnFreestyle(InputContext context) override;
    void OnResume(InputContext context) override;

private:
    // The callbacks write through these ten handles without testing them, which is why OnLoaded
    // demands that each is set.
    Handle<Vector3Variable> _directionalInputRaw;
    Handle<BoolVariable> _directionalInputDetected;
    Handle<FloatVariable> _directionalInputMagnitude;
    Handle<Vector3Variable> _rightStickInput;
    Handle<BoolVariable> _rightStickInputDetected;
    Handle<BoolVariable> _swingInputDetected;
    // The three triggers are only ever set to true by this class; it does not reset them.
    Handle<BoolTriggerVariable> _swingSkillTriggerVariable;
    Handle<BoolTriggerVariable> _attackTriggerBoolVariable;
    Handle<BoolTriggerVariable> _skillTriggerVariable;
    Handle<BoolVariable> _grappleInputDetected;
    // Empty until the first OnEnable. Constructing it loads the action asset and can throw.
    std::optional<GameInputActions> mInput;

    VARNEL_CLASS(InputReader, CustomAsset, _directionalInputRaw, _directionalInputDetected, _directionalInputMagnitude,
                 _rightStickInput, _rightStickInputDetected, _swingInputDetected, _swingSkillTriggerVariable,
                 _attackTriggerBoolVariable, _skillTriggerVariable, _grappleInputDetected)
};

} // namespace varnel
