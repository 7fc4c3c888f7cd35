/*
 * Gives cinematics their shared access to entities and sound. Lookups of a cinematic's own entity
 * go through EntityID to the EntityManager, and GetEntityTransform and GetNPC narrow what
 * GetEntity finds. Sound takes two stages: the cinematic settles the position, then its config
 * looks the id up in the AudioManager's table. The after-effects act on their own, through the
 * asset database or the AudioManager.
 */
#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"

namespace varnel {

VARNEL_REGISTER(Cinematic)
VARNEL_REGISTER(AfterEffect)
VARNEL_REGISTER(PlayFXAfterEffect)
VARNEL_REGISTER(PlaySoundAfterEffect)

void CinematicAudioConfig::PlayAudio(Vec3 position) const {
    if (!HasAudio())
        return;
    const Handle<AudioDictionarySO> table = AudioManager::Instance().AudioDictionary();
    if (table && table->AudiosByID.Contains(AudioId))
        return table->PlaySoundByID(AudioId, position);
    Log::Info("Playing audio: {} at position {} with volume {}", AudioId, position, Volume);
}

const std::string& Cinematic::EntityID() const {
    // An EntityData with an empty ID falls back to NPCID, so the result is empty just when neither
    // names an entity. The reference points into this cinematic and must not outlive it.
    return EntityData && !EntityData->ID.empty() ? EntityData->ID : NPCID;
}

Handle<SpawnableEntity> Cinematic::GetEntity() const {
    if (EntityID().empty()) {
        // The scene root tells two cinematics of one class apart.
        Log::Warning("Cinematic: No entity ID available for cinematic '{}{}'", Name(),
                     CinematicsParent ? " in " + CinematicsParent->Name() : "");
        return {};
    }
    return EntityManager::Instance().GetEntity(EntityID());
}

Handle<SceneObject> Cinematic::GetEntityTransform() const {
    const Handle<SpawnableEntity> entity = GetEntity();
    return entity ? Handle<SceneObject>(entity->Owner()) : Handle<SceneObject>();
}

Handle<CinematicsCharacter> Cinematic::GetNPC() const {
    return GetEntity().As<CinematicsCharacter>();
}

bool Cinematic::HasEntity() const {
    // Asks without the warning that GetEntity logs for an empty id.
    return !EntityID().empty() && EntityManager::Instance().HasEntity(EntityID());
}

std::optional<EntityToSpawn> Cinematic::GetEntityData() const {
    // Returned as it stands, even with an empty ID; NPCID is not filled in.
    if (EntityData)
        return EntityData;
    if (NPCID.empty())
        return std::nullopt;
    return EntityToSpawn{.ID = NPCID};
}

void Cinematic::OnLoaded(ContentReader& reader) {
    StepBase::OnLoaded(reader);
    if (!AudioConfig || !AudioConfig->HasAudio())
        return;
    // The check runs later and captures a copy of the id, so it does not reach back into this
    // cinematic.
    reader.Defer([id = AudioConfig->AudioId](ContentReader& later) {
        for (const Handle<AudioDictionarySO>& table : Assets().LoadAll<AudioDictionarySO>())
            if (!table->AudiosByID.Contains(id))
                later.Error("AudioConfig.AudioId", fmt::format("{} has no sound \"{}\"", table->Name(), id));
    });
}

void Cinematic::PlayAudio(Vec3 position) const {
    if (!AudioConfig || !AudioConfig->HasAudio())
        return;
    const CinematicAudioConfig& config = *AudioConfig;
    EntityManager& entities = EntityManager::Instance();
    // The caller's position stands unless all of this holds: spatial, a follow id, and that entity
    // registered. The entity's position is read once, as the sound starts.
    if (config.Spatial && !config.FollowNpcId.empty() && entities.HasEntity(config.FollowNpcId))
        if (const Handle<SpawnableEntity> followed = entities.GetEntity(config.FollowNpcId))
            position = followed->Owner().Position();
    config.PlayAudio(position);
}

void PlayFXAfterEffect::Play(SceneObject& target) {
    // The effect is spawned even when it has no ParticleSystem of its own to start.
    if (const Handle<SceneObject> effect = GameAssetDatabase::Instance().SpawnAsset(AssetID, target.Position()))
        if (const Handle<ParticleSystem> particles = effect->GetComponent<ParticleSystem>())
            particles->Play();
}

void PlaySoundAfterEffect::Play(SceneObject& /*target*/) {
    AudioManager::Instance().Play(SoundName);
}

} // namespace varnel
