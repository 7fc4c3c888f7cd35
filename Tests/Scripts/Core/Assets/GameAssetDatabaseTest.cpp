/*
 * Exercises a database of game assets: lookup by id, spawning, text search and the replacement of
 * records. Most tests use a small JSON database whose records share ids, differ in letter case or
 * lack a template, and the last ones hold the shipped database against the enums that name its
 * content. References keep an id and find their record through the database, so they are compared
 * with direct lookups before and after records change. Failed spawns are told by an empty handle
 * together with the logged error.
 */
#include "Scripts/Core/Assets/GameAssetDatabase.h"

#include "Scripts/Core/Variables/AllSOManager.h"
#include "Scripts/MissionSystem/Cutscenes/Cutscene.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Serves lists of records as well as lists of pointers to records, which the searches and the
// plain lists differ in.
std::vector<std::string> IdsOf(const auto& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) {
        // The loop variable is a const reference, and a reference type never counts as a pointer,
        // so the reference has to be stripped before the test.
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(record)>>)
            ids.push_back(record->ID());
        else
            ids.push_back(record.ID());
    }
    return ids;
}

/// A database of records that share ids, differ in letter case, or lack their template.
class GameAssetDatabaseTest : public WorldTest {
protected:
    GameAssetDatabaseTest() {
        // Three template records differ only by case or not at all: FX_Punch stands first and
        // third, fx_punch between them. Pod has no template, and TiltedScene is turned by 70
        // degrees so that a scene keeping its template's rotation would show.
        Restart(R"([
          { "$type": "Template", "$name": "TiltedScene", "rotation": [0, 70, 0],
            "components": { "Cutscene": {} } },
          { "$type": "GameAssetDatabase", "$name": "GameAssetDatabase",
            "audioAssets": [
              { "id": "", "displayName": "unnamed" },
              { "id": "Theme", "audioClip": "RooftopRun", "audioType": "BGM", "defaultVolume": 0.5 } ],
            "characterAssets": [
              { "id": "alien1", "displayName": "Scout", "characterTemplate": "StalkerModel",
                "audioAssets": { "shout": "Theme" } },
              { "id": "thug", "description": "An ALIEN in disguise" },
              { "id": "grocer", "tags": ["townsfolk", "Alien-friendly"] },
              { "id": "courier" } ],
            "cutsceneAssets": [{ "id": "Arrival", "cutsceneTemplate": "TiltedScene" }],
            "templateAssets": [
              { "id": "FX_Punch", "displayName": "first", "objectTemplate": "FX_Punch" },
              { "id": "fx_punch", "objectTemplate": "FX_Spark" },
              { "id": "FX_Punch", "displayName": "second", "objectTemplate": "FX_Spark" },
              { "id": "Pod" } ] }
        ])");
        // Fetched after the Restart, so that it points into the content just loaded.
        database = &GameAssetDatabase::Instance();
    }

    GameAssetDatabase* database = nullptr;
};

TEST_F(GameAssetDatabaseTest, LookupsAreExactAndTheFirstRecordWins) {
    EXPECT_EQ(database->GetTemplateAsset("FX_Punch")->DisplayName(), "first");
    EXPECT_EQ(database->GetTemplateAsset("fx_punch")->Template()->Name(), "FX_Spark");
    EXPECT_EQ(database->GetTemplateAsset("FX_PUNCH"), nullptr);
    EXPECT_EQ(database->GetAudioAsset("")->DisplayName(), "unnamed");
    EXPECT_EQ(database->GetSpriteAsset(""), nullptr);

    // A reference resolves to the same record as the direct lookup, down to its address, and so
    // also picks the first of two equal ids.
    const TemplateAssetReference punch("FX_Punch");
    EXPECT_EQ(punch.Asset(), database->GetTemplateAsset("FX_Punch"));
    const CharacterAsset& scout = *CharacterAssetReference("alien1").Asset();
    EXPECT_EQ(scout.Template()->Name(), "StalkerModel");
    // The character maps "shout" to the id Theme, which is resolved in the audio records of the
    // same database.
    const AudioAsset& shout = *scout.AudioAssets().Find("shout")->Asset();
    EXPECT_EQ(shout.AudioType(), AudioType::BGM);
    EXPECT_FLOAT_EQ(shout.DefaultVolume(), 0.5f);
    EXPECT_FALSE(shout.IsSpatial());
}

TEST_F(GameAssetDatabaseTest, SpawnsByTextAndByNameAlike) {
    const Handle<SceneObject> byText = database->SpawnAsset("FX_Punch", {1, 2, 3});
    const Handle<SceneObject> byName = database->SpawnAsset(MyAssetID::FX_Punch, {1, 2, 3}, Euler(0, 90, 0));
    ASSERT_TRUE(byText && byName);
    EXPECT_EQ(byText->Name(), byName->Name());
    EXPECT_TRUE(byName->IsActiveInHierarchy());
    EXPECT_THAT(byName->Position(), IsNear(Vec3(1, 2, 3)));
    // The log line carries the id, the name of the spawned object and the position with two
    // decimals.
    EXPECT_TRUE(log.Contains(fmt::format("Spawning template asset FX_Punch:{} at (1.00, 2.00, 3.00)", byName->Name())));

    // Having a record is not enough to spawn: Pod is found by its key, yet its spawn fails for
    // want of a template, with the same message as an id that has no record.
    EXPECT_TRUE(database->ContainsKey(MyAssetID::Pod));
    EXPECT_FALSE(database->SpawnAsset(MyAssetID::Pod, kZero));
    EXPECT_FALSE(database->SpawnAsset("Nothing", kZero));
    EXPECT_FALSE(database->ContainsKey("Nothing"));
    // Two errors for two failed spawns, so asking ContainsKey about a missing id logs none.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Template asset for Pod not found", "Template asset for Nothing not found"));
}

TEST_F(GameAssetDatabaseTest, CutscenesStandStraightAndReportTheirEnd) {
    int stops = 0;
    const Handle<SceneObject> scene = database->SpawnCutscene("Arrival", {5, 0, 0}, {}, [&] { ++stops; });
    ASSERT_TRUE(scene);
    // The template's turn of 70 degrees is gone, so the rotation passed in replaces the template's
    // own instead of adding to it.
    EXPECT_LT(Angle(scene->Rotation(), kIdentity), 0.01f);
    EXPECT_THAT(scene->Position(), IsNear(Vec3(5, 0, 0)));
    scene->GetComponent<Cutscene>()->Stop();
    EXPECT_EQ(stops, 1);

    EXPECT_FALSE(database->SpawnCutscene(CutsceneAssetReference("Departure"), kZero));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cutscene asset for Departure not found"));
}

TEST_F(GameAssetDatabaseTest, SearchFoldsLetterCaseAndFindsNothingForNothing) {
    // Each hit comes from another field: alien1 by its id, thug by its description, grocer by a
    // tag. The courier matches nowhere, and the hits keep the order of the records.
    EXPECT_THAT(IdsOf(database->SearchCharacterAssets("ALIEN")), ElementsAre("alien1", "thug", "grocer"));
    EXPECT_TRUE(database->SearchCharacterAssets("").empty());
    // Unlike a lookup, a search returns both records that share an id.
    EXPECT_THAT(IdsOf(database->SearchTemplateAssets("Punch")), ElementsAre("FX_Punch", "fx_punch", "FX_Punch"));
}

TEST_F(GameAssetDatabaseTest, AddingReplacesEveryRecordOfTheIdAndReferencesFollow) {
    const TemplateAssetReference punch("FX_Punch");
    // A copy, because adding a record erases and appends in the list, which can leave a reference
    // into it dangling.
    TemplateAsset replacement = *database->GetTemplateAsset("fx_punch");
    // The argument is itself an element of the list that is about to change. The display name
    // checked below survives only if the record's value is kept before the old ones are erased.
    database->AddTemplateAsset(*punch.Asset());
    // From FX_Punch, fx_punch, FX_Punch, Pod both exact matches go and the new record joins at the
    // end, which leaves three. The record in the other letter case stays.
    EXPECT_THAT(IdsOf(database->TemplateAssets()), ElementsAre("fx_punch", "Pod", "FX_Punch"));
    EXPECT_EQ(punch.Asset()->DisplayName(), "first");
    EXPECT_TRUE(log.Contains("✅ Added template asset: FX_Punch"));

    // Replacing the single fx_punch takes one out and puts one in, so the size stays 3 and the
    // record moves to the back.
    database->AddTemplateAsset(replacement);
    EXPECT_EQ(database->TemplateAssets().size(), 3);
    EXPECT_EQ(TemplateAssetReference("fx_punch").Asset(), &database->TemplateAssets().back());

    const AudioAsset unnamed = *database->GetAudioAsset("");
    database->AddAudioAsset(unnamed);
    EXPECT_EQ(database->AudioAssets().size(), 2);
    EXPECT_FALSE(log.Contains("✅ Added audio asset: "));
}

/// The shipped database against the content it names.
class ShippedAssetDatabaseTest : public WorldTest {};

TEST_F(ShippedAssetDatabaseTest, EveryNamedModelAndObjectCanBeSpawned) {
    const GameAssetDatabase& database = GameAssetDatabase::Instance();
    // The enumerator's name serves as the record's id, so a value added to the enum without a
    // record of that name fails here. INVALID is exempt.
    for (const auto& [id, name] : kEnumerators<CharacterID>) {
        const CharacterAsset* character = database.GetCharacterAsset(name);
        if (id != CharacterID::INVALID) {
            EXPECT_TRUE(character && character->Template()) << name;
        }
    }
    for (const auto& [id, name] : kEnumerators<MyAssetID>) {
        if (id != MyAssetID::CinematicsCharacter) { // A mission actor, which the cinematics bring.
            // A real spawn rather than a lookup, since a record without a template would pass a
            // lookup.
            EXPECT_TRUE(database.SpawnAsset(id, kZero)) << name;
        }
    }
    for (const AudioAsset& sound : database.AudioAssets())
        EXPECT_TRUE(sound.AudioClip()) << sound.ID();
}

// Compares addresses, not contents: with two equal copies, a record added through one route would
// be missing from the other.
TEST_F(ShippedAssetDatabaseTest, TheRegistryOfDataAssetsHoldsTheSameDatabase) {
    const AllSOManager& registry = AllSOManager::Instance();
    EXPECT_EQ(registry.GameAssetDatabase.Get(), &GameAssetDatabase::Instance());
    EXPECT_EQ(registry.ScriptableVariableHolder.Get(), &ScriptableVariableHolder::Instance());
}

} // namespace
} // namespace varnel
