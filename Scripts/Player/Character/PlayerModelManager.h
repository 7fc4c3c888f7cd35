#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class Animator;
class WebShooterVariable;

/// The player's models that can be worn.
VARNEL_DEFINE_ENUM(ModelName, Model1)

/// Dresses the player in another model while the game runs: the old model goes, the new one is placed under the
/// player, the player's animator takes over its bones, and the web launchers move onto its hands.
class PlayerModelManager : public CustomAsset {
public:
    /// On the player that `_playerTransform` holds; without one, nothing happens.
    void SetPlayerModel(ModelName modelName);
    /// A name without a model logs "Player model {0} not found." and changes nothing. A player without an IK solver
    /// still gets the model, but the launchers stay off its hands, with the warning "FullBodyIK component not found
    /// on the transform.".
    void SetModel(SceneObject& transform, ModelName modelName);

private:
    /// Takes the launchers off the old model, so that they outlive it.
    void ReleaseWebShooters() const;
    void MountWebShooters(SceneObject& transform) const;
    /// The model marked as one of these, else the one the animator moves, when it sits right under the player.
    [[nodiscard]] static Handle<SceneObject> WornModel(const SceneObject& transform, const Handle<Animator>& animator);
    [[nodiscard]] static SceneObject& PlaceModel(SceneObject& transform, const Template& model);

    Handle<WebShooterVariable> _leftWebShooter;
    Handle<WebShooterVariable> _rightWebShooter;
    Handle<TransformVariable> _playerTransform;
    OrderedMap<ModelName, Handle<Template>> _playerModels;

    VARNEL_CLASS(PlayerModelManager, CustomAsset, _leftWebShooter, _rightWebShooter, _playerTransform, _playerModels,
                 SetPlayerModel)
};

} // namespace varnel
