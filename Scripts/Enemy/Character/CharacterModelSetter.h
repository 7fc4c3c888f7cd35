#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Assets/AssetReferences.h"

namespace varnel {

class Animator;

/// Which hand holds a weapon; `Dual` fills both.
VARNEL_DEFINE_ENUM(WeaponHand, Right, Left, Dual)

/// Dresses a character: puts a character model under its object, hands the model's skeleton to the character's
/// animator, and mounts weapons on the model's hands. Enemies, the player's body and cutscene actors use it.
///
/// Models and weapons become children of the character and live as long as it does; a new model does not remove
/// one set before.
class CharacterModelSetter : public Component {
public:
    /// After a model is set, with the new model: the moment to look up its bones and effectors. A listener that
    /// subscribes later does not hear of models set before.
    Event<SceneObject&> OnModelSet;

    /// The model of the character record with that id in the asset database. A missing record logs an error and
    /// sets nothing.
    void SetModel(const CharacterAssetReference& characterAsset);
    /// A copy of `model` at this object's origin, bound to the animator. Without an animator the model is still
    /// placed, with a warning.
    SceneObject& SetModel(const Template& model);

    /// Mounts copies of `weapon` on the hand bones of this object's animator, the left first for `Dual`. Without an
    /// animator or a model with hands, logs an error and mounts nothing.
    void AttachWeaponToHand(const Template& weapon, WeaponHand weaponHand);

private:
    void Start() override;
    void Mount(const Template& weapon, Animator& animator, HumanBone hand) const;

    Handle<Animator> _animator;
    /// Sets the model of `_characterAsset` on the first frame.
    bool _setModelOnStart = false;
    CharacterAssetReference _characterAsset;

    VARNEL_CLASS(CharacterModelSetter, Component, _animator, _setModelOnStart, _characterAsset)
};

} // namespace varnel
