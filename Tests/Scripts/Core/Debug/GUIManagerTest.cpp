/*
 * Exercises the debug overlay, which sorts labelled lines of text into panels and shows one panel
 * at a time. Content is sent to a panel by its key, whether or not that panel is shown, while the
 * choice of panel goes by index. The tests therefore change panels and labels and then read the
 * shown panel's key and its labels in order.
 */
#include "Scripts/Core/Debug/GUIManager.h"

#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GUIManagerTest : public WorldTest {
protected:
    // The fields are the JSON object of the component. The frame run here lets the overlay start
    // before a test uses it, so errors in its settings are already logged on return.
    GUIManager& Overlay(std::string_view fields = "{}") {
        GUIManager& overlay =
            *Spawn(fmt::format(R"({{"components": {{"GUIManager": {}}}}})", fields)).GetComponent<GUIManager>();
        Step();
        return overlay;
    }

    // Copies the labels in their own order, so that a test sees a line change place. It relies on
    // a panel being shown.
    static std::vector<std::pair<std::string, std::string>> ShownLabels(const GUIManager& overlay) {
        const auto& labels = overlay.ShownPanel()->GuiLabels;
        return {labels.begin(), labels.end()};
    }
};

TEST_F(GUIManagerTest, OpensOnTheSwingPanelWhereANewerTextKeepsItsLinesPlace) {
    GUIManager& overlay = Overlay();
    EXPECT_EQ(overlay.ShownPanelKey(), "swing");
    overlay.UpdatePanelContent("swing", "release_angle", "release_angle: 10");
    overlay.UpdatePanelContent("swing", "camera_y", "camera_y: 2");
    // The label key, not the text, identifies a line: the new value replaces the old one in first
    // place instead of joining after camera_y.
    overlay.UpdatePanelContent("swing", "release_angle", "release_angle: 12");
    EXPECT_THAT(ShownLabels(overlay),
                ElementsAre(Pair("release_angle", "release_angle: 12"), Pair("camera_y", "camera_y: 2")));
}

TEST_F(GUIManagerTest, AHiddenPanelsLabelShowsOnlyOnceItsPanelIsPicked) {
    GUIManager& overlay = Overlay();
    overlay.UpdatePanelContent("mission", "elapsedTime", "elapsedTime: 3");
    EXPECT_TRUE(ShownLabels(overlay).empty());
    // Indices count from 0, so 5 is the last of the six panels the overlay starts with.
    overlay.SelectPanel(5);
    EXPECT_THAT(ShownLabels(overlay), ElementsAre(Pair("elapsedTime", "elapsedTime: 3")));
}

TEST_F(GUIManagerTest, AnUnknownPanelIsLoggedAndChangesNothing) {
    GUIManager& overlay = Overlay();
    overlay.UpdatePanelContent("nowhere", "lost", "lost: 1");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("key: nowhere not found"));
    EXPECT_EQ(overlay.Panel("nowhere"), nullptr);
    EXPECT_TRUE(ShownLabels(overlay).empty());
}

TEST_F(GUIManagerTest, EachBuildHasItsOwnSwitchAndLabelsAreKeptWhileHidden) {
    struct Case {
        bool isEditor;
        std::string_view fields;
        bool isShown;
    };
    // A build shows the overlay only when showInBuilds is set. The editor ignores that field and
    // hides the overlay only through _showInEditor.
    for (const Case& test : {
             Case{false, "{}", false},
             Case{false, R"({"showInBuilds": true})", true},
             Case{true, R"({"showInBuilds": false})", true},
             Case{true, R"({"showInBuilds": true, "_showInEditor": false})", false},
         }) {
        // Has to be set before the Restart, so that the new world and the overlay spawned in it
        // start under this setting.
        options.isEditor = test.isEditor;
        Restart();
        GUIManager& overlay = Overlay(test.fields);
        overlay.UpdatePanelContent("swing", "swing_angle", "swing_angle: 40");
        EXPECT_EQ(overlay.IsShown(), test.isShown) << test.fields << (test.isEditor ? " in the editor" : "");
        EXPECT_THAT(ShownLabels(overlay), ElementsAre(Pair("swing_angle", "swing_angle: 40")));
    }
}

TEST_F(GUIManagerTest, PanelsComeAndGoAndTheShownOneFallsBackToTheFirst) {
    GUIManager& overlay = Overlay();
    overlay.AddPanel("traffic", "Traffic", "");
    // The key is taken, so the call changes nothing and the panel keeps its old caption.
    overlay.AddPanel("swing", "Renamed", "");
    EXPECT_EQ(overlay.Panel("swing")->dropdownText, "swing");
    // The six panels of the start hold 0 to 5, so the added one is 6.
    overlay.SelectPanel(6);
    EXPECT_EQ(overlay.ShownPanelKey(), "traffic");

    // Removing an earlier panel moves traffic from index 6 to 5. The shown panel must still be
    // traffic, so the choice may not stay tied to the old index.
    overlay.RemovePanel("panel2");
    EXPECT_EQ(overlay.ShownPanelKey(), "traffic");
    overlay.RemovePanel("traffic");
    EXPECT_EQ(overlay.ShownPanelKey(), "panel1");
    EXPECT_EQ(overlay.Panel("traffic"), nullptr);
}

TEST_F(GUIManagerTest, ADefaultIndexOutsideThePanelsOpensOnTheFirst) {
    // With six panels the valid indices are 0 to 5, so 9 is reported and the first panel opens in
    // its place.
    const GUIManager& overlay = Overlay(R"({"defaultIndex": 9})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("defaultIndex 9 is outside the 6 panels of the debug overlay"));
    EXPECT_EQ(overlay.ShownPanelKey(), "panel1");
}

} // namespace
} // namespace varnel
