// The database as indented JSON, for developers who review or document the catalogue. Nothing reads it back.
#include "Engine/Core/Files.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"

namespace varnel {
namespace {

constexpr int kIndent = 2;

// Tags always go out as an array, so a record without tags still has its "tags" key and readers
// need no special case for it.
Json Tags(const AssetRecord& record) {
    Json::Array tags;
    for (const std::string& tag : record.Tags())
        tags.emplace_back(tag);
    return tags;
}

// The shared start of every ToRecord overload, each of which then adds the fields of its own kind.
// A field set here appears in all seven kinds of record. Tags are not among them: each overload
// sets those itself.
Json Common(const AssetRecord& record) {
    Json json;
    json.Set("id", record.ID());
    json.Set("displayName", record.DisplayName());
    json.Set("description", record.Description());
    return json;
}

// A missing object becomes a default Json value instead of an empty name, so the key stays in the
// record and "nothing assigned" can be told from an object whose name is empty.
Json NameOrNull(const Object* object) {
    return object ? Json(object->Name()) : Json();
}

/// The cinematic data belong to the mission layer above; their description is read by field name.
Json DescriptionOf(const CustomAsset* data) {
    if (!data)
        return {};
    // The lookup goes by the literal field name, so renaming that field in a data class compiles
    // without complaint and merely turns the exported description into the empty value.
    const FieldInfo* field = data->GetTypeInfo().FindField("Description");
    if (!field)
        return {};
    // The field's own type descriptor does the conversion, so this works without knowing the
    // concrete class. The cast is there because the address is asked for with a non-const pointer,
    // while this function takes the data as const.
    return field->type->write(field->address(const_cast<CustomAsset*>(data)));
}

Json ToRecord(const CharacterAsset& record) {
    Json json = Common(record);
    json.Set("characterType", EnumName(record.CharacterType()));
    json.Set("tags", Tags(record));
    return json;
}

Json ToRecord(const CinematicAsset& record) {
    Json json = Common(record);
    json.Set("cinematicType", EnumName(record.CinematicType()));
    json.Set("estimatedDuration", record.EstimatedDuration());
    json.Set("tags", Tags(record));
    // Presence has a key of its own because the description alone is ambiguous: it is empty both
    // without data and with data whose class has no "Description" field.
    json.Set("hasCinematicData", static_cast<bool>(record.CinematicData()));
    json.Set("cinematicDataDescription", DescriptionOf(record.CinematicData().Get()));
    return json;
}

Json ToRecord(const CutsceneAsset& record) {
    Json json = Common(record);
    json.Set("cutsceneType", EnumName(record.CutsceneType()));
    json.Set("duration", record.Duration());
    json.Set("tags", Tags(record));
    json.Set("hasCutscenePrefab", static_cast<bool>(record.CutsceneTemplate()));
    json.Set("cutscenePrefabName", NameOrNull(record.CutsceneTemplate().Get()));
    return json;
}

Json ToRecord(const AudioAsset& record) {
    const AudioClip* clip = record.AudioClip().Get();
    Json json = Common(record);
    json.Set("audioType", EnumName(record.AudioType()));
    json.Set("defaultVolume", record.DefaultVolume());
    json.Set("isSpatial", record.IsSpatial());
    json.Set("tags", Tags(record));
    json.Set("hasAudioClip", clip != nullptr);
    json.Set("audioClipName", NameOrNull(clip));
    // Without a clip the length is the empty value, not 0, so a missing clip does not read as a
    // clip of zero length.
    json.Set("audioClipLength", clip ? Json(clip->Length()) : Json());
    return json;
}

Json ToRecord(const AnimationAsset& record) {
    const AnimationTransition& transition = record.AnimationTransition();
    Json json = Common(record);
    json.Set("animationType", EnumName(record.AnimationType()));
    json.Set("defaultSpeed", record.DefaultSpeed());
    json.Set("tags", Tags(record));
    json.Set("hasAnimationTransition", static_cast<bool>(transition));
    // The kind is read only when a transition is set; otherwise the key holds the empty value and
    // "hasAnimationTransition" is false.
    json.Set("animationTransitionType", transition ? Json(EnumName(transition.Kind())) : Json());
    return json;
}

Json ToRecord(const TemplateAsset& record) {
    Json json = Common(record);
    // Templates are called prefabs throughout the exported text: here, in the cutscene keys, in
    // the "PrefabAssets" document type and in the "prefabAssets" section. The keys are literals,
    // so renaming the C++ types does not change them.
    json.Set("prefabType", EnumName(record.TemplateType()));
    json.Set("tags", Tags(record));
    json.Set("hasPrefab", static_cast<bool>(record.Template()));
    json.Set("prefabName", NameOrNull(record.Template().Get()));
    return json;
}

Json ToRecord(const SpriteAsset& record) {
    const Sprite* sprite = record.Sprite().Get();
    Json json = Common(record);
    json.Set("spriteType", EnumName(record.SpriteType()));
    json.Set("pivot", Json::Members{{"x", record.Pivot().x}, {"y", record.Pivot().y}});
    json.Set("isPixelPerfect", record.IsPixelPerfect());
    json.Set("tags", Tags(record));
    json.Set("hasSprite", sprite != nullptr);
    json.Set("spriteName", NameOrNull(sprite));
    // The size is read through the sprite pointer, hence the same test as for "hasSprite"; without
    // a sprite there is no width or height object at all.
    json.Set("spriteSize",
             sprite ? Json(Json::Members{{"width", sprite->size.x}, {"height", sprite->size.y}}) : Json());
    return json;
}

// Wraps the records of one kind in a document with type, count and list. Record is deduced from
// the span, so the argument must already be a std::span of const records; a vector would not
// match. ToRecord is chosen by that type, and its overloads must stay above this template: one
// added below in the unnamed namespace would not be found. Two characters give "totalCount" 2 and
// two entries in "assets"; no records give 0 and an empty list.
template <class Record>
std::string Document(std::string_view assetType, std::span<const Record> records) {
    Json::Array assets;
    for (const auto& record : records)
        assets.push_back(ToRecord(record));
    Json json;
    json.Set("assetType", assetType);
    json.Set("totalCount", records.size());
    json.Set("assets", std::move(assets));
    return json.Dump(kIndent);
}

// Builds the text and writes it, turning a std::exception from either step into a logged error and
// false; anything else thrown passes through to the caller. The text comes as a function so that
// building it happens inside the try block.
bool Save(std::string_view kind, std::string_view capitalised, const std::string& filePath,
          const std::function<std::string()>& extract) {
    try {
        // The argument is evaluated before the call, so if building the text throws, the write
        // never starts and a file already at the path is left as it was.
        WriteFileAtomically(filePath, extract());
        Log::Info("✅ {} assets saved to: {}", capitalised, filePath);
        return true;
    } catch (const std::exception& error) {
        Log::Error("❌ Failed to save {} assets to {}: {}", kind, filePath, error.what());
        return false;
    }
}

} // namespace

std::string GameAssetDatabase::ExtractCharacterAssetsToJSON() const {
    return Document("CharacterAssets", CharacterAssets());
}

std::string GameAssetDatabase::ExtractCinematicAssetsToJSON() const {
    return Document("CinematicAssets", CinematicAssets());
}

std::string GameAssetDatabase::ExtractCutsceneAssetsToJSON() const {
    return Document("CutsceneAssets", CutsceneAssets());
}

std::string GameAssetDatabase::ExtractAudioAssetsToJSON() const {
    return Document("AudioAssets", AudioAssets());
}

std::string GameAssetDatabase::ExtractAnimationAssetsToJSON() const {
    return Document("AnimationAssets", AnimationAssets());
}

std::string GameAssetDatabase::ExtractTemplateAssetsToJSON() const {
    return Document("PrefabAssets", TemplateAssets());
}

std::string GameAssetDatabase::ExtractSpriteAssetsToJSON() const {
    return Document("SpriteAssets", SpriteAssets());
}

std::string GameAssetDatabase::ExtractAllAssetsToJSON() const {
    // Counts the containers directly, without building any section. With 3 characters, 2 sprites
    // and nothing else, "totalAssets" is 5. A new kind of asset has to be added both to this sum
    // and to the sections below.
    const std::size_t total = audioAssets.size() + animationAssets.size() + characterAssets.size() +
                              cinematicAssets.size() + cutsceneAssets.size() + templateAssets.size() +
                              spriteAssets.size();
    Json json;
    json.Set("databaseInfo", Json::Members{{"name", "GameAssetDatabase"}, {"totalAssets", total}});
    // Each section is the finished text of its Extract method, set as a string value and not as a
    // nested object, so a reader has to parse that string again to reach the records.
    json.Set("characterAssets", ExtractCharacterAssetsToJSON());
    json.Set("cinematicAssets", ExtractCinematicAssetsToJSON());
    json.Set("cutsceneAssets", ExtractCutsceneAssetsToJSON());
    json.Set("audioAssets", ExtractAudioAssetsToJSON());
    json.Set("animationAssets", ExtractAnimationAssetsToJSON());
    json.Set("prefabAssets", ExtractTemplateAssetsToJSON());
    json.Set("spriteAssets", ExtractSpriteAssetsToJSON());
    return json.Dump(kIndent);
}

bool GameAssetDatabase::SaveCharacterAssetsToFile(const std::string& filePath) const {
    // The lambda captures this, which is fine because Save calls it before returning and does not
    // keep it. The other Save methods rely on the same.
    return Save("character", "Character", filePath, [this] { return ExtractCharacterAssetsToJSON(); });
}

bool GameAssetDatabase::SaveCinematicAssetsToFile(const std::string& filePath) const {
    return Save("cinematic", "Cinematic", filePath, [this] { return ExtractCinematicAssetsToJSON(); });
}

bool GameAssetDatabase::SaveCutsceneAssetsToFile(const std::string& filePath) const {
    return Save("cutscene", "Cutscene", filePath, [this] { return ExtractCutsceneAssetsToJSON(); });
}

bool GameAssetDatabase::SaveAudioAssetsToFile(const std::string& filePath) const {
    return Save("audio", "Audio", filePath, [this] { return ExtractAudioAssetsToJSON(); });
}

bool GameAssetDatabase::SaveAnimationAssetsToFile(const std::string& filePath) const {
    return Save("animation", "Animation", filePath, [this] { return ExtractAnimationAssetsToJSON(); });
}

bool GameAssetDatabase::SaveTemplateAssetsToFile(const std::string& filePath) const {
    return Save("template", "Template", filePath, [this] { return ExtractTemplateAssetsToJSON(); });
}

bool GameAssetDatabase::SaveSpriteAssetsToFile(const std::string& filePath) const {
    return Save("sprite", "Sprite", filePath, [this] { return ExtractSpriteAssetsToJSON(); });
}

bool GameAssetDatabase::SaveAllAssetsToFile(const std::string& filePath) const {
    // All sections go into one text before the single write, so an exception in one of them means
    // that none is written.
    return Save("all", "All", filePath, [this] { return ExtractAllAssetsToJSON(); });
}

} // namespace varnel
