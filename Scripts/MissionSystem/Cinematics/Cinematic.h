#pragma once

#include "Scripts/Core/Audio/SoundName.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/MissionSystem/Entities/SpawnRecords.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

/// A sound that a cinematic plays when it starts, from the sound table's by-id list.
struct CinematicAudioConfig {
    std::string AudioId;
    /// Kept for the authoring tools; playback uses the sound table's bus and volume.
    std::string Bus = "SFX";
    float Volume = 1;
    /// With FollowNpcId, the sound plays where that entity stands.
    bool Spatial = false;
    std::string FollowNpcId;

    [[nodiscard]] bool HasAudio() const { return !AudioId.empty(); }
    /// Nothing without an id; an id the table lacks plays nothing and logs what it would have played.
    void PlayAudio(Vec3 position) const;

    VARNEL_RECORD(CinematicAudioConfig, AudioId, Bus, Volume, Spatial, FollowNpcId)
};

/// One action of a cinematic scene on the entity addressed by EntityID. The cinematics step clones it, sets
/// CinematicsParent, starts it and updates it every frame until it completes itself. A cinematic that cannot find
/// what it needs logs that and completes at once, so that the chain goes on.
class Cinematic : public StepBase {
public:
    /// Used when EntityData names no entity.
    std::string NPCID;
    std::optional<EntityToSpawn> EntityData;
    std::optional<CinematicAudioConfig> AudioConfig;
    /// The scene root of the running step; not content.
    Handle<SceneObject> CinematicsParent;

    /// Only the authoring tools read it.
    [[nodiscard]] virtual bool RequireEntityData() const { return true; }
    [[nodiscard]] const std::string& EntityID() const;

    /// Absent, with a warning, when the id is empty or not registered.
    [[nodiscard]] Handle<SpawnableEntity> GetEntity() const;
    [[nodiscard]] Handle<SceneObject> GetEntityTransform() const;
    [[nodiscard]] Handle<CinematicsCharacter> GetNPC() const;
    [[nodiscard]] bool HasEntity() const;

    /// EntityData when it is set; else a record naming NPCID; absent when there is neither. For the authoring tools.
    [[nodiscard]] std::optional<EntityToSpawn> GetEntityData() const;

    /// Plays AudioConfig at `position`, or at the follow entity when the config is spatial and it is registered.
    void PlayAudio(Vec3 position) const;

protected:
    /// A sound id that the content's sound table lacks is a content error at AudioConfig.AudioId.
    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(Cinematic, StepBase, NPCID, EntityData, AudioConfig)
};

/// Something a move cinematic does where its target arrives.
class AfterEffect : public Object {
public:
    virtual void Play(SceneObject& /*target*/) {}

    VARNEL_CLASS(AfterEffect, Object)
};

/// An effect from the asset database at the target's position.
class PlayFXAfterEffect : public AfterEffect {
public:
    MyAssetID AssetID = MyAssetID::FX_Explosion;

    void Play(SceneObject& target) override;

    VARNEL_CLASS(PlayFXAfterEffect, AfterEffect, AssetID)
};

/// A sound at the camera.
class PlaySoundAfterEffect : public AfterEffect {
public:
    varnel::SoundName SoundName = varnel::SoundName::None;

    void Play(SceneObject& target) override;

    VARNEL_CLASS(PlaySoundAfterEffect, AfterEffect, SoundName)
};

} // namespace varnel
