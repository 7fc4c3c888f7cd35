/*
 * Builds interfaces from JSON and checks the placed rectangles, the text, the drawn batches and
 * the logged errors. The screen is 1280 by 720 unless a test resizes it, and y is measured from
 * its bottom. Most tests ask for a layout directly or through BoundsOf, whereas the marker test
 * steps the whole world.
 */
#include "Engine/Loop/Screen.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Drawing/DrawList.h"
#include "Engine/UI/Indicators/Indicator.h"
#include "Engine/UI/ScreenReader.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CanvasTest = WorldTest;

// Gives x, y, width and height on the screen, rounded so that they can be compared exactly. The
// layout comes first so that a change made just before the call shows in the result.
Vec4 BoundsOf(std::string_view name) {
    Canvases().Layout();
    const Rect bounds = Scenes().Find(name)->GetComponent<Widget>()->Placed().ScreenBounds();
    return glm::round(Vec4(bounds.min, bounds.size));
}

TEST_F(CanvasTest, AnchorsAndGroupsFollowTheScreenAndTheirChildren) {
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Row", "components": {"RectTransform": {"anchor": "BottomEdge", "margin": 10},
                                       "HorizontalLayoutGroup": {"padding": 5, "spacing": 20}}, "children": [
            {"name": "Fixed", "components": {"RectTransform": {"size": [100, 50]}}},
            {"name": "Grows", "components": {"RectTransform": {"size": [0, 30], "grow": 1}}}]},
        {"components": {"RectTransform": {"anchor": "TopRight", "size": [250, 0]}, "VerticalLayoutGroup": {}},
         "children": [{"components": {"RectTransform": {"size": [100, 100]}}},
                      {"components": {"RectTransform": {"size": [100, 100]}}},
                      {"name": "Third", "components": {"RectTransform": {"size": [100, 100]}, "Image": {}}}]}]})");
    // Row is 1280 - 2 * 10 = 1260 wide and 50 + 2 * 5 = 60 high. Grows starts at 10 + 5 + 100 + 20
    // = 135 and takes the 1130 that are left. Third is the lowest of three, at 720 - 3 * 100 =
    // 420.
    EXPECT_EQ(BoundsOf("Row"), Vec4(10, 10, 1260, 60));
    EXPECT_EQ(BoundsOf("Grows"), Vec4(135, 35, 1130, 30));
    EXPECT_EQ(BoundsOf("Third"), Vec4(1030, 420, 100, 100));

    // The scale becomes 1440 / 720 = 2, from the height and not from 3000 / 1280. With Fixed its
    // spacing goes too, so Grows starts at 2 * (10 + 5) = 30 and is 2 * (1500 - 20 - 10) = 2940
    // wide.
    Screen() = {3000, 1440};
    Scenes().Find("Fixed")->SetActive(false);
    EXPECT_EQ(BoundsOf("Grows"), Vec4(30, 30, 2940, 60));
    EXPECT_EQ(BoundsOf("Third"), Vec4(2500, 840, 200, 200));
}

TEST_F(CanvasTest, TextBreaksIntoLines) {
    // Line breaks count as letters: 7 + 2 + 5 = 14. At width 0 each letter gets a line of its own.
    // A known colour tag is taken out, an unknown one stays as its 12 characters, and a broken
    // piece of UTF-8 counts as one letter, so the stray byte, z and the cut-off sequence make 3.
    const struct {
        std::string_view text;
        float width;
        std::size_t lines;
        std::size_t letters;
    } cases[] = {
        {"", 5, 0, 0},
        {"one two\n\nthree", 50, 3, 14},
        {"one two three", 2.5f, 3, 13},
        {"wide", 0, 4, 4},
        {"<color=teal>é€</color>", 50, 1, 2},
        {"<color=nope>", 50, 1, 12},
        {"\x80z\xE2\x82", 50, 1, 3},
    };
    for (const auto& each : cases) {
        TextBlock block;
        block.Shape(each.text, FontStyle::Body, false);
        block.Wrap(each.width);
        EXPECT_EQ(block.Lines().size(), each.lines) << each.text;
        EXPECT_EQ(block.Letters().size(), each.letters) << each.text;
    }
}

TEST_F(CanvasTest, TextShrinksRatherThanSplitAWord) {
    TextLabel& label =
        *Spawn(R"({"components": {"TextLabel": {"text": "Insufficient", "fontSize": 40, "minFontSize": 10}}})")
             .GetComponent<TextLabel>();
    const Vec2 natural = label.PreferredSize(kUnlimited);
    EXPECT_EQ(label.FittedFontSize(natural), 40);
    // Half the width allows about half of 40; the height of 500 is ample, so only the width limits
    // the size.
    EXPECT_NEAR(label.FittedFontSize({natural.x / 2, 500}), 19.5f, 0.7f);
    EXPECT_EQ(label.FittedFontSize({1, 1}), 10);
}

TEST_F(CanvasTest, AScreenIsOneBatchAndOutlivesAFullAtlas) {
    Spawn(R"({"components": {"Canvas": {}}, "children": [{"template": "Panel", "children": [
        {"template": "TextButton", "components": {"TextLabel": {"text": "Play"}}}, {"template": "Bar"}]}]})");
    DrawList list;
    list.Build(Canvases().Layout());
    EXPECT_EQ(list.Batches().size(), 1);
    EXPECT_FALSE(list.Pictures().TakeUploads().empty());
    // Nothing has changed since the first build, so the pictures are found in the atlas and none
    // is uploaded again.
    list.Build(Canvases().Layout());
    EXPECT_TRUE(list.Pictures().TakeUploads().empty());

    const Sprite blank;
    // Each scale (14, 11.76, 9.88 and so on) asks for another picture until the atlas is full; the
    // next Build must then recover by itself.
    for (float scale = 14; !list.Pictures().HasOverflowed(); scale *= 0.84f)
        (void)list.Pictures().Find(blank, scale);
    list.Build(Canvases().Layout());
    EXPECT_FALSE(list.Pictures().HasOverflowed());
}

// More large pictures than the atlas holds are drawn coarser rather than blank, and finely again once they would fit.
TEST_F(CanvasTest, PicturesTooLargeForTheAtlasAreDrawnCoarserUntilTheyFitAgain) {
    Screen() = {2340, 1080};
    std::string pictures;
    for (const char* sprite : {"Burst", "DotFade", "Disc", "Ring"})
        pictures += fmt::format(R"({}{{"name": "{}", "components": {{"RectTransform": {{"size": [1100, 1100]}},
                                    "Image": {{"sprite": "{}"}}}}}})",
                                pictures.empty() ? "" : ",", sprite, sprite);
    Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", pictures));
    DrawList list;
    list.Build(Canvases().Layout());
    EXPECT_FALSE(list.Pictures().HasOverflowed());
    EXPECT_LT(list.Pictures().SpriteDetail(), 1);

    for (const char* sprite : {"Burst", "DotFade", "Disc"})
        Scenes().Find(sprite)->SetActive(false);
    // A step finer a frame.
    for (int frame = 0; frame < 4; ++frame)
        list.Build(Canvases().Layout());
    EXPECT_FALSE(list.Pictures().HasOverflowed());
    EXPECT_EQ(list.Pictures().SpriteDetail(), 1);
}

TEST_F(CanvasTest, BadInterfaceContentIsReported) {
    (void)Assets().Create<Sprite>(Json::Parse(R"({"$type": "Sprite", "shapes": [{"path": "M0,0 L5,5 Z 7"}]})"));
    // Z takes no numbers, so the 7 after it is an error. Taking the errors here leaves the check
    // below with only its own.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("path")));
    (void)Assets().Create<Template>(
        Json::Parse(R"({"$type": "Template", "components": {"Button": {"onClick": "Nope"}}})"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nope")));
}

TEST_F(CanvasTest, AMarkerIsBoxedInViewAndPointedAtOutOfIt) {
    Spawn(R"({"components": {"Camera": {}}})");
    Spawn(R"({"template": "Indicators"})");
    SceneObject& goal = Spawn(R"({"position": [0, 0, 25], "components": {"TargetMarker": {}}})");
    Step();
    EXPECT_THAT(ScreenReader::Texts(), ElementsAre("25 m"));
    // A box of 46 at 617, 337 is centred on 640, 360, the middle of the screen, as the goal lies
    // straight ahead.
    EXPECT_EQ(BoundsOf("BoxIndicator"), Vec4(617, 337, 46, 46));

    // Behind the camera and to its left, at a distance of sqrt(30 * 30 + 40 * 40) = 50; the arrow
    // then sits towards the lower left.
    goal.SetPosition({-30, 0, -40});
    Step();
    EXPECT_THAT(ScreenReader::Texts(), ElementsAre("50 m"));
    EXPECT_LT(BoundsOf("ArrowIndicator").x, 400);
    EXPECT_LT(BoundsOf("ArrowIndicator").y, 200);

    goal.DestroyNow();
    Step();
    EXPECT_FALSE(Scenes().FindComponent<Indicator>());
}

} // namespace
} // namespace varnel
