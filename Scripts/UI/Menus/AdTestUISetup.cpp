/*
 * Builds the ad test screen out of a table: each row of kParts becomes a child of one panel
 * through Build, and AdTestUI then runs the result. The object names tie the two together, since
 * BindControls finds each control by its name. Start builds the screen only when createUIOnStart
 * is set, while CreateAdTestUI can also be called directly. Within it the order counts: parts
 * first, then the message inside the reward panel, and the binding last.
 */
#include "Scripts/UI/Menus/AdTestUISetup.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Scripts/UI/Menus/AdTestUI.h"

namespace varnel {
namespace {

/// Over the menus, which start at 100, and under the fade.
constexpr int kSortOrder = 400;
constexpr Vec2 kPanelSize{800, 600};
constexpr Color kPanelColor{0.2f, 0.2f, 0.2f, 0.8f};
constexpr Color kButtonColor{0.3f, 0.3f, 0.3f, 1};
constexpr float kButtonFontSize = 12;
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

enum class PartKind { Text, Button, Panel };

/// One control of the panel; positions are of its centre from the panel's.
struct Part {
    // Becomes the object's name, which BindControls matches to a field of AdTestUI: rename
    // "LoadAppOpenButton" and loadAppOpenButton is no longer found. Names such as "Title" and
    // "AppOpenLabel" match no field and are only there to be seen.
    std::string_view name;
    PartKind kind;
    std::string_view text;
    Vec2 position;
    Vec2 size;
    // This and the colour are read for Text parts only. A button's label takes kButtonFontSize and
    // white, so button rows leave both out.
    float fontSize = 0;
    Color color = Colors::kWhite;
};

// Three columns, at -200, 0 and 200 across, one for each ad format. The panel reaches 400 to each
// side of its centre and 300 up and down, so a part fits while its centre plus half its size stays
// within that: the title ends at 250 + 25 = 275.
constexpr std::array kParts{
    Part{"Title", PartKind::Text, "Ad Testing UI", {0, 250}, {400, 50}, 24},
    Part{"AdsEnabledText", PartKind::Text, "Ads: ENABLED", {0, 200}, {200, 30}, 16, kGreen},
    Part{"InterstitialLabel", PartKind::Text, "INTERSTITIAL ADS", {-200, 150}, {150, 30}, 14, kYellow},
    Part{"LoadInterstitialButton", PartKind::Button, "Load Interstitial", {-200, 100}, {120, 30}},
    Part{"ShowInterstitialButton", PartKind::Button, "Show Interstitial", {-200, 60}, {120, 30}},
    Part{"InterstitialStatusText", PartKind::Text, "Not Loaded", {-200, 20}, {120, 20}, 12},
    Part{"RewardedLabel", PartKind::Text, "REWARDED ADS", {0, 150}, {150, 30}, 14, kYellow},
    Part{"LoadRewardedButton", PartKind::Button, "Load Rewarded", {0, 100}, {120, 30}},
    Part{"ShowRewardedButton", PartKind::Button, "Show Rewarded", {0, 60}, {120, 30}},
    Part{"RewardedStatusText", PartKind::Text, "Not Loaded", {0, 20}, {120, 20}, 12},
    Part{"AppOpenLabel", PartKind::Text, "APP OPEN ADS", {200, 150}, {150, 30}, 14, kYellow},
    Part{"LoadAppOpenButton", PartKind::Button, "Load App Open", {200, 100}, {120, 30}},
    Part{"ShowAppOpenButton", PartKind::Button, "Show App Open", {200, 60}, {120, 30}},
    Part{"AppOpenStatusText", PartKind::Text, "Not Loaded", {200, 20}, {120, 20}, 12},
    Part{"ToggleAdsButton", PartKind::Button, "Toggle Ads", {0, -50}, {120, 30}},
    Part{"RewardPanel", PartKind::Panel, "", {0, -100}, {300, 100}},
};

// Kept out of kParts because each row there goes straight under the main panel, while this text
// belongs inside the reward panel, to be hidden with it.
constexpr Part kRewardMessage{"RewardMessageText", PartKind::Text, "Reward Received!", {0, 0}, {250, 50}, 18, kGreen};

SceneObject& Place(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.CreateChild(std::string(name));
    object.AddComponent<RectTransform>([&](RectTransform& rect) {
        rect.offset = position;
        rect.size = size;
    });
    return object;
}

void AddText(SceneObject& object, std::string_view text, float fontSize, Color color) {
    object.AddComponent<TextLabel>([&](TextLabel& label) {
        label.fontSize = fontSize;
        label.color = color;
        label.SetText(text);
    });
}

SceneObject& Build(SceneObject& parent, const Part& part) {
    SceneObject& object = Place(parent, part.name, part.position, part.size);
    switch (part.kind) {
    case PartKind::Text: AddText(object, part.text, part.fontSize, part.color); break;
    case PartKind::Button:
        object.AddComponent<Image>([](Image& image) { image.color = kButtonColor; });
        object.AddComponent<Button>();
        // Each button's label has the same name, which matches no field of AdTestUI, so the
        // binding passes over it.
        AddText(object.CreateChild("Text"), part.text, kButtonFontSize, Colors::kWhite);
        break;
    case PartKind::Panel: object.AddComponent<Image>([](Image& image) { image.color = kPanelColor; }); break;
    }
    return object;
}

} // namespace

VARNEL_REGISTER(AdTestUISetup)

void AdTestUISetup::Start() {
    if (!createUIOnStart)
        return;
    CreateAdTestUI();
    Log::Info("Ad Test UI created successfully!");
    // The screen hangs from a root of its own, so it outlives this object.
    if (destroyAfterSetup)
        Owner().Destroy();
}

SceneObject& AdTestUISetup::CreateAdTestUI() const {
    SceneObject& root = Scenes().Create("AdTestCanvas");
    root.AddComponent<Canvas>([](Canvas& canvas) { canvas.sortOrder = kSortOrder; });
    SceneObject& panel = Place(root, "MainPanel", {0, 0}, kPanelSize);
    panel.AddComponent<Image>([](Image& image) { image.color = kPanelColor; });
    for (const Part& part : kParts)
        Build(panel, part);
    // Used at once without a test, so kParts must keep its row of this name.
    const Handle<SceneObject> rewardPanel = panel.Find("RewardPanel");
    Build(*rewardPanel, kRewardMessage);
    rewardPanel->SetActive(false);
    // Comes after all the parts, since BindControls can only find objects that already exist.
    panel.AddComponent<AdTestUI>().BindControls(panel);
    return root;
}

} // namespace varnel
