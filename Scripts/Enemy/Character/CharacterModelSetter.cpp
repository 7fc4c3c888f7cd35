/*
 * Instantiates models and weapons and hangs them in the character's hierarchy. A record is
 * resolved to its template, which is copied under this object, bound to the animator and then
 * announced. Weapons hang from the bones the animator reports, so a model has to be bound before a
 * weapon is attached.
 */
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"

namespace varnel {

VARNEL_REGISTER(CharacterModelSetter)

namespace {

// Works in the parent's space, so the object must already have its parent.
void PlaceAtOrigin(SceneObject& object) {
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kIdentity);
}

} // namespace

void CharacterModelSetter::Start() {
    if (_setModelOnStart)
        SetModel(_characterAsset);
}

void CharacterModelSetter::SetModel(const CharacterAssetReference& characterAsset) {
    const CharacterAsset* record = GameAssetDatabase::Instance().GetCharacterAsset(characterAsset);
    if (!record) {
        Log::Error("Character asset {} not found", characterAsset.ID());
        return;
    }
    if (!record->Template()) {
        Log::Error("Character asset {} has no model", characterAsset.ID());
        return;
    }
    SetModel(*record->Template());
}

SceneObject& CharacterModelSetter::SetModel(const Template& model) {
    SceneObject& instance = Instantiate(model, Owner());
    PlaceAtOrigin(instance);
    if (_animator)
        _animator->BindTo(instance);
    else
        Log::Warning("CharacterModelSetter: {} has no animator for the model {}", Name(), instance.Name());
    // Raised after the binding, so listeners can already ask the animator for bones. It is raised
    // without an animator too.
    OnModelSet.Raise(instance);
    return instance;
}

void CharacterModelSetter::AttachWeaponToHand(const Template& weapon, WeaponHand weaponHand) {
    const Handle<Animator> animator = GetComponent<Animator>();
    // Each flag excludes only the opposite hand, so `Dual` sets both. Both bones are checked
    // before anything is mounted, so a missing hand never leaves a pair half mounted.
    const bool left = weaponHand != WeaponHand::Right;
    const bool right = weaponHand != WeaponHand::Left;
    if (!animator || (left && !animator->GetBone(HumanBone::LeftHand)) ||
        (right && !animator->GetBone(HumanBone::RightHand))) {
        Log::Error("CharacterModelSetter: {} has no hands to hold {}", Name(), weapon.Name());
        return;
    }
    switch (weaponHand) {
    case WeaponHand::Right: Mount(weapon, *animator, HumanBone::RightHand); break;
    case WeaponHand::Left: Mount(weapon, *animator, HumanBone::LeftHand); break;
    case WeaponHand::Dual:
        Mount(weapon, *animator, HumanBone::LeftHand);
        Mount(weapon, *animator, HumanBone::RightHand);
        break;
    }
}

void CharacterModelSetter::Mount(const Template& weapon, Animator& animator, HumanBone hand) const {
    SceneObject& copy = Instantiate(weapon);
    // Parented before being placed, so that the zero position and identity rotation are relative
    // to the hand bone.
    copy.SetParent(animator.GetBone(hand));
    PlaceAtOrigin(copy);
}

} // namespace varnel
