/*
 * Swaps the model under the player in a fixed order: launchers off, old model destroyed, new one
 * placed, animator bound, launchers on the hands. The launchers come from shared variables, and a
 * name prefix on placed models lets the next swap find the one to remove. Each step depends on the
 * one before, so the order in SetModel must be kept.
 */
#include "Scripts/Player/Character/PlayerModelManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Player/Web/WebShooter.h"

namespace varnel {

VARNEL_REGISTER(PlayerModelManager)

namespace {

constexpr std::string_view kModelPrefix = "model_";

Handle<SceneObject> LauncherOf(const Handle<WebShooterVariable>& variable) {
    // The variable, its value or both may be empty; callers then skip that launcher.
    const Handle<WebShooter> shooter = variable ? variable->Value() : nullptr;
    return shooter ? Handle<SceneObject>(&shooter->Owner()) : nullptr;
}

void PlaceAtOrigin(SceneObject& object) {
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kIdentity);
}

} // namespace

void PlayerModelManager::SetPlayerModel(ModelName modelName) {
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    if (player)
        SetModel(*player, modelName);
}

void PlayerModelManager::SetModel(SceneObject& transform, ModelName modelName) {
    const Handle<Template>* model = _playerModels.Find(modelName);
    // Covers a name that is not in the map and one whose template is empty, before anything on the
    // player has changed.
    if (!model || !*model) {
        Log::Warning("Player model {} not found.", EnumName(modelName));
        return;
    }
    ReleaseWebShooters();
    const Handle<Animator> animator = transform.GetComponent<Animator>();
    // The old model is looked up before the new one is placed, as both would carry the prefix and
    // the search could return the new one.
    if (const Handle<SceneObject> old = WornModel(transform, animator))
        old->Destroy();
    SceneObject& instance = PlaceModel(transform, **model);
    // Binding comes before MountWebShooters, since the solver finds the hand bones through the
    // animator's present model.
    if (animator)
        animator->BindTo(instance);
    // The model's own animator goes, which leaves the player's to move the bones.
    if (const Handle<Animator> own = instance.GetComponent<Animator>())
        own->Destroy();
    MountWebShooters(transform);
}

Handle<SceneObject> PlayerModelManager::WornModel(const SceneObject& transform, const Handle<Animator>& animator) {
    for (const std::unique_ptr<SceneObject>& child : transform.Children())
        if (child->Name().starts_with(kModelPrefix))
            return child.get();
    // The model the player started in carries no mark: it is the one the animator moves.
    const Handle<SceneObject> bound = animator ? animator->Model() : nullptr;
    // The parent test keeps the player itself from being returned, and so destroyed, when the
    // animator is bound to the player object.
    return bound && bound->Parent().Get() == &transform ? bound : nullptr;
}

SceneObject& PlayerModelManager::PlaceModel(SceneObject& transform, const Template& model) {
    SceneObject& instance = Instantiate(model, &transform);
    // WornModel searches for this prefix: an instance named "Suit" becomes "model_Suit".
    instance.SetName(std::string(kModelPrefix) + instance.Name());
    PlaceAtOrigin(instance);
    return instance;
}

void PlayerModelManager::ReleaseWebShooters() const {
    for (const Handle<WebShooterVariable>& variable : {_leftWebShooter, _rightWebShooter})
        if (const Handle<SceneObject> launcher = LauncherOf(variable))
            launcher->SetParent(nullptr);
}

void PlayerModelManager::MountWebShooters(SceneObject& transform) const {
    const Handle<FullBodyIK> solver = transform.GetComponent<FullBodyIK>();
    if (!solver) {
        Log::Warning("FullBodyIK component not found on the transform.");
        return;
    }
    const auto mount = [&](const Handle<WebShooterVariable>& variable, FullBodyEffector hand) {
        const Handle<SceneObject> launcher = LauncherOf(variable);
        const Handle<SceneObject> bone = solver->Bone(hand);
        // A launcher whose hand bone is missing keeps no parent, as ReleaseWebShooters left it.
        if (!launcher || !bone)
            return;
        launcher->SetParent(bone);
        PlaceAtOrigin(*launcher);
    };
    mount(_leftWebShooter, FullBodyEffector::LeftHand);
    mount(_rightWebShooter, FullBodyEffector::RightHand);
}

} // namespace varnel
