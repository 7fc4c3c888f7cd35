#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

class AudioAsset;
class AnimationAsset;
class CharacterAsset;
class CinematicAsset;
class CutsceneAsset;
class TemplateAsset;
class SpriteAsset;

/// Names a record of the asset database by id. `Asset` looks it up on every access, so a record replaced in the
/// database is found at once; it is null when no record of the kind has the id. In content: the id as a text; an id
/// that no record of the content's database has is a content error at its field.
template <class Record>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string id) : id(std::move(id)) {}

    [[nodiscard]] const std::string& ID() const { return id; }
    /// Owned by the database; throws as GameAssetDatabase::Instance does when the content has no database.
    [[nodiscard]] const Record* Asset() const;

    void ReadJson(const Json& json, ContentReader& reader) {
        if (json.IsObject())
            reader.ReadRecord(*this, json);
        else
            id = json.AsString();
        if (!id.empty())
            reader.Defer([id = id](ContentReader& later) { CheckExists(id, later); });
    }
    [[nodiscard]] Json WriteJson() const { return id; }

private:
    /// Checked once everything is read, so that the database may come after the reference.
    static void CheckExists(const std::string& id, ContentReader& reader);

    std::string id;

    VARNEL_RECORD(AssetReference, id)
};

using AudioAssetReference = AssetReference<AudioAsset>;
using AnimationAssetReference = AssetReference<AnimationAsset>;
using CharacterAssetReference = AssetReference<CharacterAsset>;
using CinematicAssetReference = AssetReference<CinematicAsset>;
using CutsceneAssetReference = AssetReference<CutsceneAsset>;
using TemplateAssetReference = AssetReference<TemplateAsset>;
using SpriteAssetReference = AssetReference<SpriteAsset>;

} // namespace varnel
