#pragma once

#include "Scripts/Core/Assets/AssetIDs.h"
#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

#include <utility>

namespace varnel {

/// The game's catalogue of sounds, animations, characters, cinematics, cutscenes, templates and sprites, each looked
/// up by its exact id; the first record of a kind with the id wins. Lookups scan a list of tens of records, so they
/// belong where something starts, not in per-frame loops.
///
/// The database owns its records. The pointers that lookups return stay valid until a record of that kind is added.
class GameAssetDatabase : public SingletonAsset<GameAssetDatabase> {
public:
    [[nodiscard]] std::span<const AudioAsset> AudioAssets() const { return audioAssets; }
    [[nodiscard]] std::span<const AnimationAsset> AnimationAssets() const { return animationAssets; }
    [[nodiscard]] std::span<const CharacterAsset> CharacterAssets() const { return characterAssets; }
    [[nodiscard]] std::span<const CinematicAsset> CinematicAssets() const { return cinematicAssets; }
    [[nodiscard]] std::span<const CutsceneAsset> CutsceneAssets() const { return cutsceneAssets; }
    [[nodiscard]] std::span<const TemplateAsset> TemplateAssets() const { return templateAssets; }
    [[nodiscard]] std::span<const SpriteAsset> SpriteAssets() const { return spriteAssets; }

    /// Null when no record of the kind has the id.
    [[nodiscard]] const AudioAsset* GetAudioAsset(std::string_view id) const;
    [[nodiscard]] const AnimationAsset* GetAnimationAsset(std::string_view id) const;
    [[nodiscard]] const CharacterAsset* GetCharacterAsset(std::string_view id) const;
    [[nodiscard]] const CinematicAsset* GetCinematicAsset(std::string_view id) const;
    [[nodiscard]] const CutsceneAsset* GetCutsceneAsset(std::string_view id) const;
    [[nodiscard]] const TemplateAsset* GetTemplateAsset(std::string_view id) const;
    [[nodiscard]] const SpriteAsset* GetSpriteAsset(std::string_view id) const;

    [[nodiscard]] const AudioAsset* GetAudioAsset(const AudioAssetReference& reference) const;
    [[nodiscard]] const AnimationAsset* GetAnimationAsset(const AnimationAssetReference& reference) const;
    [[nodiscard]] const CharacterAsset* GetCharacterAsset(const CharacterAssetReference& reference) const;
    [[nodiscard]] const CinematicAsset* GetCinematicAsset(const CinematicAssetReference& reference) const;
    [[nodiscard]] const CutsceneAsset* GetCutsceneAsset(const CutsceneAssetReference& reference) const;
    [[nodiscard]] const TemplateAsset* GetTemplateAsset(const TemplateAssetReference& reference) const;
    [[nodiscard]] const SpriteAsset* GetSpriteAsset(const SpriteAssetReference& reference) const;

    /// For tools: the records whose id, name, description or a tag contains the query, in any letter case. An empty
    /// query finds nothing.
    [[nodiscard]] std::vector<const AudioAsset*> SearchAudioAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const AnimationAsset*> SearchAnimationAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const CharacterAsset*> SearchCharacterAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const CinematicAsset*> SearchCinematicAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const CutsceneAsset*> SearchCutsceneAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const TemplateAsset*> SearchTemplateAssets(std::string_view query) const;
    [[nodiscard]] std::vector<const SpriteAsset*> SearchSpriteAssets(std::string_view query) const;

    /// For tools: replaces every record of the kind with the same id, and puts the new one last. A record without an
    /// id is ignored.
    void AddAudioAsset(AudioAsset asset);
    void AddAnimationAsset(AnimationAsset asset);
    void AddCharacterAsset(CharacterAsset asset);
    void AddCinematicAsset(CinematicAsset asset);
    void AddCutsceneAsset(CutsceneAsset asset);
    void AddTemplateAsset(TemplateAsset asset);
    void AddSpriteAsset(SpriteAsset asset);

    /// An active instance of the template record's template, without a parent, owned by the caller. Absent, with an
    /// error, when the record or its template is missing.
    Handle<SceneObject> SpawnAsset(std::string_view assetID, Vec3 position,
                                   const std::optional<Quat>& rotation = {}) const;
    Handle<SceneObject> SpawnAsset(MyAssetID assetID, Vec3 position, const std::optional<Quat>& rotation = {}) const {
        return SpawnAsset(EnumName(assetID), position, rotation);
    }
    /// An instance of the cutscene record's template, not yet playing. `onComplete` runs when its ICutscene stops.
    /// Absent, with an error, when the record or its template is missing.
    Handle<SceneObject> SpawnCutscene(std::string_view cutsceneID, Vec3 position,
                                      const std::optional<Quat>& rotation = {},
                                      std::function<void()> onComplete = {}) const;
    Handle<SceneObject> SpawnCutscene(const CutsceneAssetReference& reference, Vec3 position,
                                      const std::optional<Quat>& rotation = {},
                                      std::function<void()> onComplete = {}) const {
        return SpawnCutscene(reference.ID(), position, rotation, std::move(onComplete));
    }

    /// Whether a template record has the id, even one without a template.
    [[nodiscard]] bool ContainsKey(std::string_view assetID) const { return GetTemplateAsset(assetID) != nullptr; }
    [[nodiscard]] bool ContainsKey(MyAssetID assetID) const { return ContainsKey(EnumName(assetID)); }

    /// Indented JSON documents of one kind, or of all kinds with each kind's document nested as a string. They
    /// throw what the JSON writer throws.
    [[nodiscard]] std::string ExtractCharacterAssetsToJSON() const;
    [[nodiscard]] std::string ExtractCinematicAssetsToJSON() const;
    [[nodiscard]] std::string ExtractCutsceneAssetsToJSON() const;
    [[nodiscard]] std::string ExtractAudioAssetsToJSON() const;
    [[nodiscard]] std::string ExtractAnimationAssetsToJSON() const;
    [[nodiscard]] std::string ExtractTemplateAssetsToJSON() const;
    [[nodiscard]] std::string ExtractSpriteAssetsToJSON() const;
    [[nodiscard]] std::string ExtractAllAssetsToJSON() const;

    /// Writes the matching document to the file whole or not at all, and logs the outcome. False after a failure,
    /// which leaves any earlier file as it was.
    bool SaveCharacterAssetsToFile(const std::string& filePath) const;
    bool SaveCinematicAssetsToFile(const std::string& filePath) const;
    bool SaveCutsceneAssetsToFile(const std::string& filePath) const;
    bool SaveAudioAssetsToFile(const std::string& filePath) const;
    bool SaveAnimationAssetsToFile(const std::string& filePath) const;
    bool SaveTemplateAssetsToFile(const std::string& filePath) const;
    bool SaveSpriteAssetsToFile(const std::string& filePath) const;
    bool SaveAllAssetsToFile(const std::string& filePath) const;

private:
    std::vector<AudioAsset> audioAssets;
    std::vector<AnimationAsset> animationAssets;
    std::vector<CharacterAsset> characterAssets;
    std::vector<CinematicAsset> cinematicAssets;
    std::vector<CutsceneAsset> cutsceneAssets;
    std::vector<TemplateAsset> templateAssets;
    std::vector<SpriteAsset> spriteAssets;

    VARNEL_CLASS(GameAssetDatabase, CustomAsset, audioAssets, animationAssets, characterAssets, cinematicAssets,
                 cutsceneAssets, templateAssets, spriteAssets, ExtractCharacterAssetsToJSON,
                 ExtractCinematicAssetsToJSON, ExtractCutsceneAssetsToJSON, ExtractAudioAssetsToJSON,
                 ExtractAnimationAssetsToJSON, ExtractTemplateAssetsToJSON, ExtractSpriteAssetsToJSON,
                 ExtractAllAssetsToJSON, SaveCharacterAssetsToFile, SaveCinematicAssetsToFile, SaveCutsceneAssetsToFile,
                 SaveAudioAssetsToFile, SaveAnimationAssetsToFile, SaveTemplateAssetsToFile, SaveSpriteAssetsToFile,
                 SaveAllAssetsToFile)
};

} // namespace varnel
