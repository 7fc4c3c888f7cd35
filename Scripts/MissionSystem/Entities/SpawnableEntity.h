#pragma once

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Assets/AssetIDs.h"
#include "Scripts/Core/Assets/AssetReferences.h"

namespace varnel {

/// The id that always means the player character.
inline constexpr std::string_view kPlayerEntityID = "player";

/// What the entity registry holds: a scene object that missions address by a string id.
class ISpawnableEntity {
public:
    virtual ~ISpawnableEntity() = default;

    [[nodiscard]] virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    [[nodiscard]] virtual SceneObject& Transform() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Initialize(std::string id) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Readies the entity for removal.
    virtual void Cleanup() = 0;
};

/// The common entity component. Every entity but the player is renamed after its class and id, and can be switched
/// off; the player's object keeps its name and stays on.
class SpawnableEntity : public Component, public ISpawnableEntity {
public:
    [[nodiscard]] const std::string& ID() const override { return entityID; }
    void SetID(std::string id) override { entityID = std::move(id); }
    [[nodiscard]] SceneObject& Transform() const override { return Owner(); }
    [[nodiscard]] bool IsActive() const override { return isActive && Owner().IsActiveInHierarchy(); }
    /// By id or by the object's "Player" tag.
    [[nodiscard]] bool IsPlayer() const;

    void Initialize(std::string id) override;
    void Activate() override;
    void Deactivate() override;
    void Cleanup() override { Deactivate(); }

private:
    std::string entityID;
    bool isActive = true;

    VARNEL_CLASS(SpawnableEntity, Component, entityID, isActive)
};

/// An entity made from an object template; it remembers which.
class ObjectEntity : public SpawnableEntity {
public:
    [[nodiscard]] MyAssetID AssetType() const { return assetType; }
    void SetAssetType(MyAssetID type) { assetType = type; }
    /// A value name (exact case) or a number; anything else is logged and keeps the old value.
    void SetAssetType(std::string_view typeName);

private:
    MyAssetID assetType = MyAssetID::FX_Explosion;

    VARNEL_CLASS(ObjectEntity, SpawnableEntity, assetType)
};

/// A character that missions and cinematics animate and dress with a model.
class CinematicsCharacter : public SpawnableEntity {
public:
    [[nodiscard]] CharacterID CharacterType() const { return characterType; }

    /// Absent when the character has no animation component.
    Handle<AnimationState> PlayAnimation(const AnimationTransition& transition);
    /// Puts the record's model under the character, through its CharacterModelSetter.
    void SetModel(const CharacterAssetReference& characterAsset);
    /// Tells a behaviour graph on the same object, through its "InCinematics" variable.
    void EnterCinematics() { SetInCinematics(true); }
    void ExitCinematics() { SetInCinematics(false); }

private:
    void Awake() override;
    void SetInCinematics(bool isInCinematics);

    Handle<AnimationComponent> _animationComponent;
    CharacterID characterType = CharacterID::INVALID;

    VARNEL_CLASS(CinematicsCharacter, SpawnableEntity, _animationComponent, characterType)
};

} // namespace varnel
