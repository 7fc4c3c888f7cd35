#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class Camera;
class OnScreenStick;

/// The shared variables that code reaches by name rather than through a field of its own.
class ScriptableVariableHolder : public SingletonAsset<ScriptableVariableHolder> {
public:
    Handle<TransformVariable> AttackButtonVariable;
    Handle<TransformVariable> SwingButtonVariable;
    Handle<TransformVariable> RightStickVariable;
    Handle<TransformVariable> DialogueCameraVariable;
    Handle<TransformVariable> PlayerTransformVariable;
    Handle<BoolVariable> IsPlayerDetected;
    /// The name of the player graph's current state.
    Handle<StringVariable> CurrentPlayerState;
    Handle<BoolVariable> InputSwingDetected;
    Handle<TransformVariable> EnemyThatFoundPlayerVariable;
    /// MainCamera follows it.
    Handle<TransformVariable> MainCameraVariable;

    /// The on-screen stick on the right stick's object; absent while there is none.
    [[nodiscard]] Handle<OnScreenStick> RightStick();
    /// The camera on the main camera's object; absent while there is none.
    [[nodiscard]] Handle<Camera> MainCamera();
    void SetMainCamera(Handle<Camera> camera) { _mainCamera = camera; }

    void OnLoaded(ContentReader& reader) override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void SetCamera(Handle<SceneObject> cameraObject);

    Handle<OnScreenStick> m_rightStick;
    Handle<Camera> _mainCamera;

    VARNEL_CLASS(ScriptableVariableHolder, CustomAsset, AttackButtonVariable, SwingButtonVariable, RightStickVariable,
                 DialogueCameraVariable, PlayerTransformVariable, IsPlayerDetected, CurrentPlayerState,
                 InputSwingDetected, EnemyThatFoundPlayerVariable, MainCameraVariable)
};

} // namespace varnel
