/*
 * Defines the record kinds of the asset database as data that callers can only read. AssetRecord
 * holds the id and the texts that the kinds share, and each derived kind adds its content, a type
 * and some settings. GameAssetDatabase keeps one vector per kind, finds records through ID,
 * searches the shared texts and hands out pointers to the records it holds.
 */
#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Graphics/Sprite.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

// The records of the asset database: authored in Data/GameAssetDatabase.json and read-only while the game runs.
// Only the kind of a sound changes behaviour; the other kinds describe.
namespace varnel {

// Some value names, such as Intro and Character, occur in several of these enums, so a value is
// written with its enum's name. Each record kind below names the first value of its enum as the
// default.
VARNEL_DEFINE_ENUM(AudioType, SFX, BGM, Voice, Ambient)
VARNEL_DEFINE_ENUM(AnimationType, Idle, Walk, Run, Attack, Hit, Death, Special, Cinematic)
VARNEL_DEFINE_ENUM(CharacterType, Player, NPC, Enemy, Boss, Civilian)
VARNEL_DEFINE_ENUM(CinematicType, Intro, Outro, Cutscene, Dialogue, Action, Transition)
VARNEL_DEFINE_ENUM(CutsceneType, Intro, Outro, Cutscene, Dialogue, Action, Transition, Cinematic, Story)
VARNEL_DEFINE_ENUM(TemplateType, FX, Character, Object, UI, Environment, Weapon, Vehicle)
VARNEL_DEFINE_ENUM(SpriteType, UI, Character, Icon, Background, Effect, Item, Environment, Interface)

/// What every record has. Ids are compared exactly, letter case included. Tags are free texts for searching.
class AssetRecord {
public:
    // Declaring the constructor below takes away the implicit default one, which derived kinds
    // without constructors of their own need.
    AssetRecord() = default;
    AssetRecord(std::string id, std::string displayName, std::string description, std::vector<std::string> tags)
        : id(std::move(id)),
          displayName(std::move(displayName)),
          description(std::move(description)),
          tags(std::move(tags)) {}

    [[nodiscard]] const std::string& ID() const { return id; }
    [[nodiscard]] const std::string& DisplayName() const { return displayName; }
    [[nodiscard]] const std::string& Description() const { return description; }
    // A view of the record's own list, not a copy, so it must not outlive the record.
    [[nodiscard]] std::span<const std::string> Tags() const { return tags; }

private:
    // The key of lookups within one kind, so a sound and a sprite may share an id.
    std::string id;
    std::string displayName;
    std::string description;
    std::vector<std::string> tags;

    VARNEL_RECORD(AssetRecord, id, displayName, description, tags)
};

// A sound with the settings to play it by. SkillData passes the clip and the volume to the audio
// manager, and the source's position only when the sound is spatial.
class AudioAsset : public AssetRecord {
public:
    // The type is written with its namespace because the method has the same name, which inside
    // the class hides the type. The other kinds do this for the same reason.
    [[nodiscard]] Handle<varnel::AudioClip> AudioClip() const { return audioClip; }
    [[nodiscard]] varnel::AudioType AudioType() const { return audioType; }
    [[nodiscard]] float DefaultVolume() const { return defaultVolume; }
    /// Plays at its source rather than at the camera.
    [[nodiscard]] bool IsSpatial() const { return isSpatial; }

private:
    Handle<varnel::AudioClip> audioClip;
    varnel::AudioType audioType = varnel::AudioType::SFX;
    float defaultVolume = 1;
    bool isSpatial = false;

    VARNEL_DERIVED_RECORD(AudioAsset, AssetRecord, audioClip, audioType, defaultVolume, isSpatial)
};

class AnimationAsset : public AssetRecord {
public:
    [[nodiscard]] const varnel::AnimationTransition& AnimationTransition() const { return animationTransition; }
    [[nodiscard]] varnel::AnimationType AnimationType() const { return animationType; }
    [[nodiscard]] float DefaultSpeed() const { return defaultSpeed; }

private:
    varnel::AnimationTransition animationTransition;
    varnel::AnimationType animationType = varnel::AnimationType::Idle;
    float defaultSpeed = 1;

    VARNEL_DERIVED_RECORD(AnimationAsset, AssetRecord, animationTransition, animationType, defaultSpeed)
};

class CharacterAsset : public AssetRecord {
public:
    /// The character's model.
    [[nodiscard]] Handle<varnel::Template> Template() const { return characterTemplate; }
    [[nodiscard]] varnel::CharacterType CharacterType() const { return characterType; }
    /// The character's sounds by key.
    [[nodiscard]] const OrderedMap<std::string, AudioAssetReference>& AudioAssets() const { return audioAssets; }

private:
    Handle<varnel::Template> characterTemplate;
    varnel::CharacterType characterType = varnel::CharacterType::Player;
    // Holds ids rather than records, so a sound replaced in the database is found under its key
    // without touching the character.
    OrderedMap<std::string, AudioAssetReference> audioAssets;

    VARNEL_DERIVED_RECORD(CharacterAsset, AssetRecord, characterTemplate, characterType, audioAssets)
};

class CinematicAsset : public AssetRecord {
public:
    /// A CinematicsDataSO, which the mission layer above reads.
    [[nodiscard]] Handle<CustomAsset> CinematicData() const { return cinematicData; }
    [[nodiscard]] varnel::CinematicType CinematicType() const { return cinematicType; }
    /// Seconds.
    [[nodiscard]] float EstimatedDuration() const { return estimatedDuration; }

private:
    // Kept as the base type, so that this header need not know the layer above; a reader that
    // wants the derived type has to cast it.
    Handle<CustomAsset> cinematicData;
    varnel::CinematicType cinematicType = varnel::CinematicType::Intro;
    float estimatedDuration = 0;

    VARNEL_DERIVED_RECORD(CinematicAsset, AssetRecord, cinematicData, cinematicType, estimatedDuration)
};

// SpawnCutscene instantiates the template and, when given a callback, waits for its ICutscene to
// stop; it does not read the duration.
class CutsceneAsset : public AssetRecord {
public:
    /// An object that carries a Cutscene.
    [[nodiscard]] Handle<varnel::Template> CutsceneTemplate() const { return cutsceneTemplate; }
    [[nodiscard]] varnel::CutsceneType CutsceneType() const { return cutsceneType; }
    /// Seconds.
    [[nodiscard]] float Duration() const { return duration; }

private:
    Handle<varnel::Template> cutsceneTemplate;
    varnel::CutsceneType cutsceneType = varnel::CutsceneType::Intro;
    float duration = 0;

    VARNEL_DERIVED_RECORD(CutsceneAsset, AssetRecord, cutsceneTemplate, cutsceneType, duration)
};

class TemplateAsset : public AssetRecord {
public:
    // Needed again here because of the constructor below; that one leaves the damage at 0.
    TemplateAsset() = default;
    /// For tools that make records in code.
    TemplateAsset(AssetRecord record, Handle<varnel::Template> objectTemplate, varnel::TemplateType templateType)
        : AssetRecord(std::move(record)), objectTemplate(objectTemplate), templateType(templateType) {}

    /// What to instantiate.
    [[nodiscard]] Handle<varnel::Template> Template() const { return objectTemplate; }
    [[nodiscard]] varnel::TemplateType TemplateType() const { return templateType; }
    [[nodiscard]] float Damage() const { return damage; }

private:
    // May be empty: ContainsKey still reports the record, while SpawnAsset logs an error and
    // returns null.
    Handle<varnel::Template> objectTemplate;
    varnel::TemplateType templateType = varnel::TemplateType::FX;
    float damage = 0;

    VARNEL_DERIVED_RECORD(TemplateAsset, AssetRecord, objectTemplate, templateType, damage)
};

class SpriteAsset : public AssetRecord {
public:
    [[nodiscard]] Handle<varnel::Sprite> Sprite() const { return sprite; }
    [[nodiscard]] varnel::SpriteType SpriteType() const { return spriteType; }
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    [[nodiscard]] bool IsPixelPerfect() const { return isPixelPerfect; }

private:
    Handle<varnel::Sprite> sprite;
    varnel::SpriteType spriteType = varnel::SpriteType::UI;
    Vec2 pivot{0.5f, 0.5f};
    bool isPixelPerfect = false;

    VARNEL_DERIVED_RECORD(SpriteAsset, AssetRecord, sprite, spriteType, pivot, isPixelPerfect)
};

} // namespace varnel
