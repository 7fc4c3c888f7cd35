#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A shipped file with one piece cut out.
std::string Without(const std::string& file, std::string_view piece) {
    std::string text = ReadFile(ContentFiles::ShippedFolder() / file).value_or("");
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at == std::string::npos ? text : text.erase(at, piece.size());
}

// Missions name animations, props and characters by name alone; the check at load tells which name leads nowhere.
TEST(MissionManagerSOTest, AnAnimationPropOrCharacterWithoutItsClipOrTemplateIsAContentError) {
    ContentFiles files = ShippedContent();
    files.Override("Data/GenericAnimations.json",
                   Without("Data/GenericAnimations.json", R"("Sitting": { "clip": "Sit", "fade": 0.3 },)"));
    files.Override("Data/GameAssetDatabase.json",
                   Without("Data/GameAssetDatabase.json", R"("objectTemplate": "Pod",)"));
    std::vector<std::string> errors;
    for (const ContentError& error : AssetLibrary::Validate(files))
        errors.push_back(error.ToString());
    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::HasSubstr("the generic animation Sitting has no clip"),
                                                      testing::HasSubstr("the prop Pod has no template")));
}

} // namespace
} // namespace varnel
