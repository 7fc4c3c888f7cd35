/*
 * Checks that a slip in the shipped props file gives one content error with the file and the field
 * in it. The JSON text is changed in memory only and laid over the shipped content before
 * validation.
 */
#include "Scripts/Environment/City/CityProps.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr std::string_view kFile = "City/CityProps.json";

/// The shipped props with one piece written differently.
std::string Replaced(std::string_view piece, std::string_view by) {
    // An unreadable file becomes an empty text, so the missing piece is reported below.
    std::string text = ReadFile(ContentFiles::ShippedFolder() / kFile).value_or("");
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    // Only the first match is replaced.
    return at == std::string::npos ? text : text.replace(at, piece.size(), by);
}

// A slip in the props is reported by file and field, one at a time.
TEST(CityPropsTest, AWrongNumberOrNameIsAContentErrorAtItsField) {
    struct Slip {
        std::string_view piece;
        std::string_view by;
        std::string_view field;
    };
    // Raising one share from 0.35 to 0.55 adds 0.2, which takes a sum of 1 to 1.2.
    const std::vector<Slip> slips{
        {R"("height": 6,)", R"("height": -6,)", "lamp.height: must be above 0"},
        {R"("share": 0.35)", R"("share": 0.55)", "roofs.kinds: the shares add up to 1.2"},
        {R"("scale": [1.5, 2.4])", R"("scale": [2.4, 1.5])", "roofs.kinds[0].scale: must run from above 0 up"},
        {R"("size": [2, 1.1, 1.4])", R"("size": [2, 0, 1.4])", "roofs.kinds[1].pieces[0].size: must be above 0"},
        {R"([0.3, -0.3])", R"([0.8, -0.3])", "plazas[1].spots[1]: is off the plaza"},
        {R"("shape": "Sphere")", R"("shape": "Ball")", "plazas[1].pieces[2].shape"},
    };
    for (const Slip& slip : slips) {
        // Fresh content for each slip, so earlier ones don't add errors.
        ContentFiles files = ShippedContent();
        files.Override(std::string(kFile), Replaced(slip.piece, slip.by));
        std::vector<std::string> errors;
        for (const ContentError& error : AssetLibrary::Validate(files))
            errors.push_back(error.ToString());
        // One matcher in the list means exactly one error.
        EXPECT_THAT(errors,
                    testing::ElementsAre(testing::AllOf(testing::StartsWith(kFile), testing::HasSubstr(slip.field))))
            << slip.by;
    }
}

} // namespace
} // namespace varnel
