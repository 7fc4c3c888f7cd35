/*
 * Puts a table with four mistakes among the shipped content, validates the whole set and compares
 * the errors as text.
 */
#include "Scripts/Combat/Melee/Attacks/AttackByDistanceSO.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A hand-written table is checked as it loads: each wrong value is named by file and field, and mended.
TEST(AttackByDistanceSOTest, AWrongValueIsAContentErrorNamedByFileAndField) {
    ContentFiles files = ShippedContent();
    // Fine stands in both categories and brings no error, so a name may be used again in another
    // category.
    files.Override("Enemies/TestAttacks.json", R"({"$type": "AttackByDistanceSO", "AttackCategories": [
      {"categoryName": "Close", "attacks": [{"attackName": "Fine", "attackAnimation": "Haymaker", "maxRange": 2}]},
      {"categoryName": "Far", "attacks": [
        {"attackName": "Fine", "attackAnimation": "Haymaker", "maxRange": 5},
        {"attackName": "Wrong", "minRange": 4, "maxRange": 3, "cooldown": -1, "weight": 0}]}]})");
    std::vector<std::string> errors;
    for (const ContentError& error : AssetLibrary::Validate(files))
        errors.push_back(error.ToString());
    // Indexes count from 0: this is Wrong, the second attack of the second category.
    const std::string wrong = "Enemies/TestAttacks.json: AttackCategories[1].attacks[1].";
    // Exactly these four may appear, in whatever order, so an error elsewhere in the shipped
    // content fails the test too. The last one comes from leaving attackAnimation out.
    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::StartsWith(wrong + "minRange: 4 is above maxRange 3"),
                                                      testing::StartsWith(wrong + "cooldown: -1 is below 0"),
                                                      testing::StartsWith(wrong + "weight: 0 is below 0.1"),
                                                      testing::StartsWith(wrong + "attackAnimation: attack Wrong")));
}

} // namespace
} // namespace varnel
