/*
 * Feeds edited copies of the shipped mission and asset JSON to AssetLibrary::Validate and compares
 * the errors that come back. The two helpers read a shipped file and return changed text without
 * writing to disk; each test lays that text over ShippedContent() with Override before validating.
 * Both matchers fix the number of errors, so the tests also fail when untouched shipped content
 * reports an error of its own.
 */
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A shipped file with one piece cut out.
std::string Without(const std::string& file, std::string_view piece) {
    // A file that cannot be read becomes empty text, so the search below fails and the expectation
    // prints the piece.
    std::string text = ReadFile(ContentFiles::ShippedFolder() / file).value_or("");
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    // EXPECT_NE does not stop the function, so the missing case is handled again here: erase at
    // npos would throw std::out_of_range. Only the first occurrence is cut.
    return at == std::string::npos ? text : text.erase(at, piece.size());
}

// Missions name animations, props and characters by name alone; the check at load tells which name leads nowhere.
TEST(MissionManagerSOTest, AnAnimationPropOrCharacterWithoutItsClipOrTemplateIsAContentError) {
    ContentFiles files = ShippedContent();
    // The piece must match the shipped text character for character, spaces included. Its trailing
    // comma goes with it, so that the object left behind still parses.
    files.Override("Data/GenericAnimations.json",
                   Without("Data/GenericAnimations.json", R"("Sitting": { "clip": "Sit", "fade": 0.3 },)"));
    files.Override("Data/GameAssetDatabase.json",
                   Without("Data/GameAssetDatabase.json", R"("objectTemplate": "Pod",)"));
    std::vector<std::string> errors;
    for (const ContentError& error : AssetLibrary::Validate(files))
        errors.push_back(error.ToString());
    // Order is free, but the count is not: a third error fails the test just as a missing one
    // does.
    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::HasSubstr("the generic animation Sitting has no clip"),
                                                      testing::HasSubstr("the prop Pod has no template")));
}

/// A shipped file with one piece written differently.
std::string Replaced(const std::string& file, std::string_view piece, std::string_view by) {
    std::string text = ReadFile(ContentFiles::ShippedFolder() / file).value_or("");
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at == std::string::npos ? text : text.replace(at, piece.size(), by);
}

// An id that names no record, scene or dialogue is reported by file and field, one slip at a time.
TEST(MissionManagerSOTest, AnIdThatLeadsNowhereIsAContentErrorAtItsField) {
    struct Slip {
        std::string file;
        std::string_view piece;
        std::string_view by;
        std::string_view field;
    };
    // Only the first match in a file is changed, so each field path points at that match, counted
    // from zero: EnemySpawnPoints[2] is the third spawn point. Where the file has no such field to
    // misspell, the replacement repeats the piece and puts the new field beside it, as with
    // CinematicAssetRef.
    const std::vector<Slip> slips{
        {"Missions/StreetFight.json", R"("CharacterAsset": "alien1")", R"("CharacterAsset": "alien11")",
         "EnemySpawnPoints[2].CharacterAsset: no CharacterAsset record"},
        {"Missions/FirstLight.json", R"("Type": "scientist")", R"("Type": "scientst")",
         R"(EntitiesToUse[1].Type: no character is named "scientst")"},
        {"Missions/Visitors.json", R"("Music": "Visitors")", R"("Music": "Visitor")", "Music: no AudioAsset record"},
        {"Missions/FirstLight.json", R"("CinematicsID": "cin_4")", R"("CinematicsID": "cin_6")",
         "CinematicsID: no cinematic scene for cin_6"},
        {"Missions/FirstLight.json", R"("CinematicsID": "cin_4")",
         R"("CinematicAssetRef": "Crystal", "CinematicsID": "cin_4")", "CinematicAssetRef: no CinematicAsset record"},
        {"Missions/MarketDay.json", R"("DialogueID": "market_sal")", R"("DialogueID": "market_sall")",
         R"(DialogueID: the dialogue library has no "market_sall")"},
        {"Missions/FirstLight.json", R"("DialogueData": "Dawn_Ottoline_Talk")",
         R"("DialogueData": "Dawn_Ottoline_Talk", "DialogueID": "dawn")",
         R"(DialogueID: the dialogue library has no "dawn")"},
        {"Missions/NightPier.json", R"("SoundName": "GroundShake",)",
         R"("SoundName": "GroundShake", "AudioConfig": { "AudioId": "rumble" },)",
         R"(AudioConfig.AudioId: AudioDictionary has no sound "rumble")"},
    };
    for (const Slip& slip : slips) {
        // Fresh content for each slip keeps the previous override from adding its error to this
        // one.
        ContentFiles files = ShippedContent();
        files.Override(slip.file, Replaced(slip.file, slip.piece, slip.by));
        std::vector<std::string> errors;
        for (const ContentError& error : AssetLibrary::Validate(files))
            errors.push_back(error.ToString());
        EXPECT_THAT(errors, testing::ElementsAre(
                                testing::AllOf(testing::StartsWith(slip.file), testing::HasSubstr(slip.field))))
            << slip.by;
    }
}

} // namespace
} // namespace varnel
