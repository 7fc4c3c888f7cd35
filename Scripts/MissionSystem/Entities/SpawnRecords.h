#pragma once

#include "Scripts/Core/Assets/AssetIDs.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"

namespace varnel {

/// The facing drawn in the editor: forward turned by the yaw, ten metres long.
[[nodiscard]] Vec3 YawDirection(float yawDegrees);

/// A character or object that a step or cinematic puts into the world. Positions are world positions, yaws degrees
/// about the world up axis.
struct EntityToSpawn {
    std::string ID;
    Vec3 Position;
    float Rotation = 0;
    /// Started after spawning, on characters only.
    AnimationAssetReference DefaultAnimation;
    /// For an NPC the character id (a CharacterID name), for an object the id of a template record.
    std::string Type;
    varnel::EntityType EntityType = varnel::EntityType::NPC;

    [[nodiscard]] Vec3 Direction() const { return YawDirection(Rotation); }

    /// A character Type that names no character is a content error.
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(EntityToSpawn, ID, Position, Rotation, DefaultAnimation, Type, EntityType)
};

/// A character with a generic animation.
struct NPCToSpawn {
    /// A CharacterID name.
    std::string Type;
    std::string ID;
    Vec3 Position;
    float Rotation = 0;
    /// A GenericAnimationName name.
    std::string AnimationID = "Idle";

    [[nodiscard]] Vec3 Direction() const { return YawDirection(Rotation); }
    /// INVALID when Type names no character.
    [[nodiscard]] CharacterID ParsedType() const;
    /// Idle when AnimationID names no animation.
    [[nodiscard]] GenericAnimationName ParsedAnimationName() const;

    /// A Type that names no character is a content error.
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(NPCToSpawn, Type, ID, Position, Rotation, AnimationID)
};

/// An object made from one of the named templates.
struct ObjectToSpawn {
    std::string ID;
    MyAssetID AssetID = MyAssetID::FX_Explosion;
    Vec3 Position;
    float Rotation = 0;

    [[nodiscard]] Vec3 Direction() const { return YawDirection(Rotation); }

    VARNEL_RECORD(ObjectToSpawn, ID, AssetID, Position, Rotation)
};

/// An enemy that a fight puts into the world: its kind, body and weapon, and where it stands.
struct SpawnPointData {
    CharacterCombatType CombatType = CharacterCombatType::Melee;
    /// World position, metres.
    Vec3 Position;
    CharacterAssetReference CharacterAsset;
    /// The kind's default weapon when it names no record.
    TemplateAssetReference WeaponAsset;
    varnel::WeaponHand WeaponHand = varnel::WeaponHand::Right;
    /// Degrees about the world up axis; drawn in the editor only.
    float Angle = 0;

    /// The new enemy, placed at Position; none, with the spawner's error, when its kind has no pool.
    Handle<Enemy> Spawn() const;

    VARNEL_RECORD(SpawnPointData, CombatType, Position, CharacterAsset, WeaponAsset, WeaponHand, Angle)
};

} // namespace varnel
