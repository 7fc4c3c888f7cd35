/*
 * Resolves two shared scene objects to their components and caches the results. The stick is
 * looked up on request, while the camera also follows its variable through a subscription held
 * between Initialize and Deinitialize.
 */
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"

#include "Engine/Objects/ContentReader.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/OnScreenControls.h"

namespace varnel {

VARNEL_REGISTER(ScriptableVariableHolder)

void ScriptableVariableHolder::OnLoaded(ContentReader& reader) {
    // Reports a single error however many variables are unset. The accessors below still check
    // their own variable.
    if (!AttackButtonVariable || !SwingButtonVariable || !RightStickVariable || !DialogueCameraVariable ||
        !PlayerTransformVariable || !IsPlayerDetected || !CurrentPlayerState || !InputSwingDetected ||
        !EnemyThatFoundPlayerVariable || !MainCameraVariable)
        reader.Error("every variable must be set");
}

// A failed lookup leaves the cache empty, so the next call tries again. Once found, the stick is
// not looked up anew when the variable changes.
Handle<OnScreenStick> ScriptableVariableHolder::RightStick() {
    if (!m_rightStick && RightStickVariable)
        if (const Handle<SceneObject> stick = RightStickVariable->Value())
            m_rightStick = stick->GetComponent<OnScreenStick>();
    return m_rightStick;
}

Handle<Camera> ScriptableVariableHolder::MainCamera() {
    // The camera may have bound itself before this asset was loaded.
    if (!_mainCamera && MainCameraVariable)
        SetCamera(MainCameraVariable->Value());
    return _mainCamera;
}

void ScriptableVariableHolder::Initialize() {
    SingletonAsset::Initialize();
    // Deinitialize has to unsubscribe the same owner and method pair.
    if (MainCameraVariable)
        MainCameraVariable->OnValueChanged.Subscribe(this, &ScriptableVariableHolder::SetCamera);
}

void ScriptableVariableHolder::Deinitialize() {
    SingletonAsset::Deinitialize();
    if (MainCameraVariable)
        MainCameraVariable->OnValueChanged.Unsubscribe(this, &ScriptableVariableHolder::SetCamera);
}

void ScriptableVariableHolder::SetCamera(Handle<SceneObject> cameraObject) {
    // An absent object, or one without a camera, empties the cache, and the next MainCamera call
    // then reads the variable again.
    _mainCamera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
}

} // namespace varnel
