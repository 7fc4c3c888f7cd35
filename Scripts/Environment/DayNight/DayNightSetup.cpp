/*
 * Builds a working day-night scene out of code: clock, debug panel, environment and sun. Start
 * runs the steps that are switched on, and SetupCompleteSystem runs all of them. The first three
 * steps look for their component in the scene first and return when it is there, so repeating them
 * adds no second one. The steps share no state of their own but find each other's results through
 * the scene, which is why the clock has to be made before the lighting step can hand it a light.
 * The helpers at the top assemble the panel's texts, slider and buttons.
 */
#include "Scripts/Environment/DayNight/DayNightSetup.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {
namespace {

constexpr float kStartDayLengthInMinutes = 24;
constexpr float kStartHour = 12;

constexpr Color kPanelColor{0, 0, 0, 0.8f};
constexpr Vec2 kPanelSize{300, 200};
constexpr Vec2 kPanelPosition{10, -10};
constexpr float kTextHeight = 30;
constexpr float kTextFontSize = 24;
constexpr float kSliderHeight = 20;
constexpr float kSliderInset = 10;
constexpr float kHoursPerDay = 24;
constexpr Color kSliderBackground{0.2f, 0.2f, 0.2f, 1};
constexpr Color kSliderFill{0, 0, 1, 1};
constexpr Vec2 kButtonSize{60, 25};
constexpr Color kButtonColor{0.3f, 0.3f, 0.3f, 1};
constexpr float kButtonFontSize = 14;

constexpr float kWindMain = 0.5f;
constexpr float kWindTurbulence = 0.1f;
constexpr float kWindPulse = 0.1f;
constexpr Vec3 kSunRotation{50, -30, 0};

// Uses one anchor for both the parent's reference point and the object's own pivot, so the offset
// runs between matching corners: the panel's top left corner sits at (10, -10) from the canvas's
// top left. Returns the rectangle so that the caller can go on to set its margin.
RectTransform& Place(SceneObject& object, Anchor anchor, Vec2 offset, Vec2 size) {
    auto& rect = object.GetOrAddComponent<RectTransform>();
    rect.anchor = anchor;
    rect.pivot = anchor;
    rect.offset = offset;
    rect.size = size;
    return rect;
}

SceneObject& Child(SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name));
}

TextLabel& Label(SceneObject& object, std::string_view text, float fontSize) {
    auto& label = object.AddComponent<TextLabel>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = {1, 1, 1, 1};
    label.alignment = Anchor::Center;
    return label;
}

Handle<TextLabel> CreateText(SceneObject& panel, const std::string& name, std::string_view text, Vec2 position) {
    SceneObject& object = Child(panel, name);
    Place(object, Anchor::TopEdge, position, {0, kTextHeight});
    return Label(object, text, kTextFontSize);
}

// The range is set before the value, so that 12 is placed on the 0 to 24 scale. The fill image
// must exist before it can be given to the slider.
Handle<Slider> CreateSlider(SceneObject& panel, Vec2 position) {
    SceneObject& object = Child(panel, "Time Slider");
    Place(object, Anchor::TopEdge, position, {0, kSliderHeight}).margin = {kSliderInset, 0, kSliderInset, 0};
    Child(object, "Background").AddComponent<Image>().color = kSliderBackground;
    SceneObject& fill = Child(Child(object, "Fill Area"), "Fill");
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.color = kSliderFill;
    auto& slider = object.AddComponent<Slider>();
    slider.SetRange(0, kHoursPerDay);
    slider.SetFill(fillImage);
    slider.SetValue(kStartHour);
    return slider;
}

// The background image sits on the button's own object and the caption on a child, which keeps the
// two graphics on separate objects.
Handle<Button> CreateButton(SceneObject& panel, const std::string& name, std::string_view text, Vec2 position) {
    SceneObject& object = Child(panel, name);
    Place(object, Anchor::TopLeft, position, kButtonSize);
    object.AddComponent<Image>().color = kButtonColor;
    Label(Child(object, "Text"), text, kButtonFontSize);
    return object.AddComponent<Button>();
}

} // namespace

VARNEL_REGISTER(DayNightSetup)

void DayNightSetup::Start() {
    // The manager comes first because SetupLighting searches the scene for it; in the other order
    // the new clock would not receive the light.
    if (createDayNightManager)
        SetupDayNightManager();
    if (createUI)
        SetupUI();
    if (createEnvironment)
        SetupEnvironment();
    if (setupLighting)
        SetupLighting();
}

// Can be called after Start has run: existing parts are kept, and the lighting step reuses the
// light it finds and assigns it to the clock again.
void DayNightSetup::SetupCompleteSystem() {
    SetupDayNightManager();
    SetupUI();
    SetupEnvironment();
    SetupLighting();
    Log::Info("Complete day-night system setup finished!");
}

void DayNightSetup::SetupDayNightManager() {
    if (Scenes().FindComponent<DayNightManager>())
        return Log::Info("DayNightManager already exists in the scene.");
    auto& manager = Scenes().Create("DayNightManager").AddComponent<DayNightManager>();
    manager.SetDayLength(kStartDayLengthInMinutes);
    // The same hour as the slider's first value and the panel's "12:00" text, so clock and panel
    // agree before the first refresh.
    manager.settings.currentTimeOfDay = kStartHour;
    Log::Info("DayNightManager created successfully!");
}

Canvas& DayNightSetup::FindOrCreateCanvas() const {
    if (uiCanvas)
        return *uiCanvas;
    if (const Handle<Canvas> canvas = Scenes().FindComponent<Canvas>())
        return *canvas;
    return Scenes().Create("UI Canvas").AddComponent<Canvas>();
}

void DayNightSetup::SetupUI() {
    // An existing panel ends the step before a canvas is searched for or created, so no empty
    // canvas is left behind.
    if (Scenes().FindComponent<DayNightUI>())
        return Log::Info("DayNightUI already exists in the scene.");
    SceneObject& panel = FindOrCreateCanvas().Owner().CreateChild("DayNight UI Panel");
    Place(panel, Anchor::TopLeft, kPanelPosition, kPanelSize);
    panel.AddComponent<Image>().color = kPanelColor;
    // The handles are filled while the component is being added. They have to be in place before
    // DayNightUI::Start, since its Subscribe hooks up only the controls that are set by then.
    panel.AddComponent<DayNightUI>([&](DayNightUI& ui) {
        ui.timeText = CreateText(panel, "Time Text", "12:00", {0, 0});
        // A placeholder: the first refresh of the panel replaces it with the name of the phase.
        ui.timeOfDayText = CreateText(panel, "Time of Day Text", "12:00", {0, -30});
        ui.timeSlider = CreateSlider(panel, {0, -50});
        // This row steps by 80 with buttons 60 wide, which leaves gaps of 20. The row of hours
        // below steps by 60, so its buttons touch, and the last ends at 240 of the panel's 300.
        ui.pauseButton = CreateButton(panel, "Pause Button", "Pause", {0, -80});
        ui.resumeButton = CreateButton(panel, "Resume Button", "Resume", {80, -80});
        ui.fastForwardButton = CreateButton(panel, "Fast Forward Button", "FF", {160, -80});
        ui.dawnButton = CreateButton(panel, "Dawn Button", "Dawn", {0, -120});
        ui.noonButton = CreateButton(panel, "Noon Button", "Noon", {60, -120});
        ui.duskButton = CreateButton(panel, "Dusk Button", "Dusk", {120, -120});
        ui.midnightButton = CreateButton(panel, "Midnight Button", "Night", {180, -120});
    });
    Log::Info("DayNightUI created successfully!");
}

void DayNightSetup::SetupEnvironment() const {
    if (Scenes().FindComponent<DayNightEnvironment>())
        return Log::Info("DayNightEnvironment already exists in the scene.");
    Scenes().Create("DayNightEnvironment").AddComponent<DayNightEnvironment>();
    // Reached only when the environment was created just now; with one already in the scene the
    // wind is left alone too. A wind zone that is assigned or found keeps its own values.
    if (!windZone && !Scenes().FindComponent<WindZone>()) {
        SceneObject& object = Scenes().Create("Wind Zone");
        auto& wind = object.AddComponent<WindZone>();
        wind.windMain = kWindMain;
        wind.windTurbulence = kWindTurbulence;
        wind.windPulseMagnitude = kWindPulse;
        // Magnitude and frequency of the pulse share one constant, so changing it alters both.
        wind.windPulseFrequency = kWindPulse;
    }
    Log::Info("DayNightEnvironment created successfully!");
}

void DayNightSetup::SetupLighting() const {
    Handle<Light> light = directionalLight;
    if (!light)
        light = Scenes().FindComponent<Light>();
    if (!light) {
        SceneObject& sun = Scenes().Create("Directional Light");
        sun.SetRotation(Euler(kSunRotation));
        auto& created = sun.AddComponent<Light>();
        created.type = LightType::Directional;
        created.intensity = 1;
        created.color = {1, 1, 1, 1};
        light = created;
    }
    // Replaces whatever light the clock had. Without a manager the light still stays in the scene,
    // but nothing is told about it.
    if (const Handle<DayNightManager> manager = Scenes().FindComponent<DayNightManager>())
        manager->settings.directionalLight = light;
    Log::Info("Lighting setup completed!");
}

} // namespace varnel
