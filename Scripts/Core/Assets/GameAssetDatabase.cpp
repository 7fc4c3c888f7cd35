/*
 * Finds, searches and adds asset records, and spawns objects from them. Small templates work on
 * the vector of one kind, and a macro wraps them into the named methods of each kind. The bodies
 * of AssetReference are here too: its access at run time and its content check both go through
 * Lookup, which picks the getter for the record type. The spawn methods look up a record by id and
 * instantiate its template, or log an error and return null.
 */
#include "Scripts/Core/Assets/GameAssetDatabase.h"

#include "Engine/Core/Text.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/ICutscene.h"

namespace varnel {
namespace {

// Compares the id as it stands, so "ufo" does not find "UFO". The result points at the element in
// the vector, not at a copy.
template <class Record>
const Record* Find(const std::vector<Record>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &Record::ID);
    return found == records.end() ? nullptr : &*found;
}

// Letter case is folded for ASCII only, the same way for the query and the records.
bool Matches(const AssetRecord& record, std::string_view loweredQuery) {
    // The query comes in lowered already, so only the text is folded here: "PUNCH" arrives as
    // "punch" and is found in "fx_punch", from the id "FX_Punch".
    const auto contains = [loweredQuery](std::string_view text) {
        return ToLower(text).find(loweredQuery) != std::string::npos;
    };
    return contains(record.ID()) || contains(record.DisplayName()) || contains(record.Description()) ||
           std::ranges::any_of(record.Tags(), contains);
}

template <class Record>
std::vector<const Record*> Search(const std::vector<Record>& records, std::string_view query) {
    std::vector<const Record*> found;
    // An empty text is contained in every text, so without this test the whole list would match.
    if (query.empty())
        return found;
    // Lowered once for the whole scan; Matches only views it, so it has to live until the loop
    // ends.
    const std::string lowered = ToLower(query);
    for (const Record& record : records)
        if (Matches(record, lowered))
            found.push_back(&record);
    return found;
}

template <class Record>
void AddOrReplace(std::vector<Record>& records, Record asset, std::string_view kind) {
    if (asset.ID().empty())
        return;
    // Removes every record with the id, not just the first: with ids a, b, a, adding a leaves b,
    // a. The asset was passed by value, so erasing cannot disturb the id compared with.
    std::erase_if(records, [&](const Record& record) { return record.ID() == asset.ID(); });
    Log::Info("✅ Added {} asset: {}", kind, asset.ID());
    records.push_back(std::move(asset));
}

} // namespace

VARNEL_REGISTER(GameAssetDatabase)

namespace {

// Only the branch for the record type is compiled, as the others return pointers of other kinds. A
// new kind without a branch falls to the sprite getter and fails to compile.
template <class Record>
const Record* Lookup(const GameAssetDatabase& database, std::string_view id) {
    if constexpr (std::same_as<Record, AudioAsset>)
        return database.GetAudioAsset(id);
    else if constexpr (std::same_as<Record, AnimationAsset>)
        return database.GetAnimationAsset(id);
    else if constexpr (std::same_as<Record, CharacterAsset>)
        return database.GetCharacterAsset(id);
    else if constexpr (std::same_as<Record, CinematicAsset>)
        return database.GetCinematicAsset(id);
    else if constexpr (std::same_as<Record, CutsceneAsset>)
        return database.GetCutsceneAsset(id);
    else if constexpr (std::same_as<Record, TemplateAsset>)
        return database.GetTemplateAsset(id);
    else
        return database.GetSpriteAsset(id);
}

} // namespace

template <class Record>
const Record* AssetReference<Record>::Asset() const {
    return Lookup<Record>(GameAssetDatabase::Instance(), id);
}

template <class Record>
void AssetReference<Record>::CheckExists(const std::string& id, ContentReader& reader) {
    // Each database is checked by itself: an id missing from two gives two errors, and with no
    // database there is none. The kind counts too, so an id that only a template record has does
    // not satisfy an audio reference.
    for (const Handle<GameAssetDatabase>& database : Assets().LoadAll<GameAssetDatabase>("Data"))
        if (!Lookup<Record>(*database, id))
            reader.Error(fmt::format("no {} record of {} has the id \"{}\"", PlainTypeName(typeid(Record)),
                                     database->Name(), id));
}

// The bodies above are in a source file, so other files can link only to the kinds instantiated
// here. A new kind needs its own line.
template class AssetReference<AudioAsset>;
template class AssetReference<AnimationAsset>;
template class AssetReference<CharacterAsset>;
template class AssetReference<CinematicAsset>;
template class AssetReference<CutsceneAsset>;
template class AssetReference<TemplateAsset>;
template class AssetReference<SpriteAsset>;

// Each kind's lookups, searches and additions, spelled out because the names are what callers and tools use.
#define VARNEL_ASSET_KIND(Kind, list, word)                                                                            \
    const Kind##Asset* GameAssetDatabase::Get##Kind##Asset(std::string_view id) const {                                \
        return Find(list, id);                                                                                         \
    }                                                                                                                  \
    const Kind##Asset* GameAssetDatabase::Get##Kind##Asset(const Kind##AssetReference& reference) const {              \
        return Find(list, reference.ID());                                                                             \
    }                                                                                                                  \
    std::vector<const Kind##Asset*> GameAssetDatabase::Search##Kind##Assets(std::string_view query) const {            \
        return Search(list, query);                                                                                    \
    }                                                                                                                  \
    void GameAssetDatabase::Add##Kind##Asset(Kind##Asset asset) {                                                      \
        AddOrReplace(list, std::move(asset), word);                                                                    \
    }

// Each line makes two getters, a search and an addition over the named vector. The last argument
// only fills the log message.
VARNEL_ASSET_KIND(Audio, audioAssets, "audio")
VARNEL_ASSET_KIND(Animation, animationAssets, "animation")
VARNEL_ASSET_KIND(Character, characterAssets, "character")
VARNEL_ASSET_KIND(Cinematic, cinematicAssets, "cinematic")
VARNEL_ASSET_KIND(Cutscene, cutsceneAssets, "cutscene")
VARNEL_ASSET_KIND(Template, templateAssets, "template")
VARNEL_ASSET_KIND(Sprite, spriteAssets, "sprite")
#undef VARNEL_ASSET_KIND

Handle<SceneObject> GameAssetDatabase::SpawnAsset(std::string_view assetID, Vec3 position,
                                                  const std::optional<Quat>& rotation) const {
    const TemplateAsset* record = GetTemplateAsset(assetID);
    if (!record || !record->Template()) {
        Log::Error("Template asset for {} not found", assetID);
        return nullptr;
    }
    SceneObject& instance = Instantiate(*record->Template(), position, rotation.value_or(kIdentity));
    // Covers a template that is stored inactive, as the caller is promised an active object.
    instance.SetActive(true);
    Log::Info("Spawning template asset {}:{} at {}", assetID, instance.Name(), position);
    return instance;
}

Handle<SceneObject> GameAssetDatabase::SpawnCutscene(std::string_view cutsceneID, Vec3 position,
                                                     const std::optional<Quat>& rotation,
                                                     std::function<void()> onComplete) const {
    const CutsceneAsset* record = GetCutsceneAsset(cutsceneID);
    if (!record || !record->CutsceneTemplate()) {
        Log::Error("Cutscene asset for {} not found", cutsceneID);
        return nullptr;
    }
    SceneObject& instance = Instantiate(*record->CutsceneTemplate());
    instance.SetPositionAndRotation(position, rotation.value_or(kIdentity));
    // Without a callback the template need not have an ICutscene. With a callback but no
    // ICutscene, the error is logged and the instance still returned, but the callback does not
    // run.
    if (onComplete) {
        if (const Handle<ICutscene> cutscene = instance.GetComponent<ICutscene>())
            cutscene->OnStop().Subscribe(dynamic_cast<const Object*>(cutscene.Get()), std::move(onComplete));
        else
            Log::Error("Cutscene asset {} has no cutscene to wait for", cutsceneID);
    }
    Log::Info("Spawning cutscene asset {}:{} at {}", cutsceneID, instance.Name(), position);
    return instance;
}

} // namespace varnel
