/*
 * Fades the cloud materials to the alpha set for the current phase of the day. Start finds the day
 * and night manager and subscribes to its events, which choose a target alpha. With smooth
 * transitions on, Update moves the current alpha towards that target frame by frame; otherwise
 * SetTargetAlpha writes it at once. Both end in WriteAlpha, which changes the listed materials
 * themselves, so whatever else draws with them fades too.
 */
#include "Scripts/Environment/DayNight/CloudAlphaController.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr std::string_view kAlpha = "_Alpha";
constexpr std::string_view kSurfaceAlpha = "_SurfaceAlpha";
constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kColor = "_Color";

// A property counts when the material sets it or its shader has it, so a material that leaves it
// at the shader's value is still found.
bool HasFloat(const Material& material, std::string_view name) {
    return material.HasFloat(name) || (material.shader && material.shader->HasFloat(name));
}

bool HasColor(const Material& material, std::string_view name) {
    return material.HasColor(name) || (material.shader && material.shader->HasColor(name));
}

bool HasProperty(const Material& material, std::string_view name) {
    return HasFloat(material, name) || HasColor(material, name);
}

void SetColorAlpha(Material& material, std::string_view name, float alpha) {
    Color color = material.GetColor(name);
    // Without a colour of its own the material takes the shader's, so that writing the alpha keeps
    // the red, green and blue it was drawn with.
    if (!material.HasColor(name) && material.shader)
        color = material.shader->GetColor(name);
    color.a = alpha;
    material.SetColor(name, color);
}

} // namespace

VARNEL_REGISTER(CloudAlphaController)

void CloudAlphaController::Start() {
    dayNightManager = Scenes().FindComponent<DayNightManager>();
    if (!dayNightManager)
        return Log::Error(
            "CloudAlphaController: DayNightManager not found! Please ensure there's a DayNightManager in the scene.");
    // The five subscriptions end with this component.
    dayNightManager->onDayStart.Subscribe(this, [this] { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Day)); });
    dayNightManager->onNightStart.Subscribe(this, [this] { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Night)); });
    dayNightManager->onSunriseStart.Subscribe(this, [this] { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Sunrise)); });
    dayNightManager->onSunsetStart.Subscribe(this, [this] { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Sunset)); });
    dayNightManager->onTimeChanged.Subscribe(this, [this] { UpdateAlphaForCurrentTime(); });
    ReportAlphaProperty();
    // Gives the clouds a target for the phase already under way, without waiting for an event.
    UpdateAlphaForCurrentTime();
}

void CloudAlphaController::Update() {
    if (!smoothTransition || !dayNightManager)
        return;
    // Covers a share of what is left, so the fade slows as it nears the target. A frame of 0.1 s
    // at speed 2 closes 0.2 of the gap; a frame of 1 s would give 2, and the clamp makes it land
    // on the target instead of shooting past.
    currentAlpha += (targetAlpha - currentAlpha) * std::clamp(Time::Delta() * transitionSpeed, 0.0f, 1.0f);
    WriteAlpha(currentAlpha);
}

void CloudAlphaController::SetTargetAlpha(float alpha) {
    targetAlpha = alpha;
    // Here only the target changes; Update does the writing.
    if (smoothTransition)
        return;
    currentAlpha = alpha;
    WriteAlpha(alpha);
}

void CloudAlphaController::SetCloudAlpha(TimeOfDay phase, float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    cloudAlphas[phase] = clamped;
    // An alpha for another phase is just stored, and is used once that phase comes.
    if (dayNightManager && dayNightManager->CurrentTimeOfDay() == phase)
        SetTargetAlpha(clamped);
}

float CloudAlphaController::GetCloudAlpha(TimeOfDay phase) const {
    if (const float* alpha = cloudAlphas.Find(phase))
        return *alpha;
    // A phase without an entry borrows the day's alpha, and without that one the clouds are
    // opaque.
    const float* day = cloudAlphas.Find(TimeOfDay::Day);
    return day ? *day : 1;
}

void CloudAlphaController::AddCloudMaterial(Handle<Material> material) {
    // Null and already listed materials are left out, so adding one twice needs only one removal.
    if (material && std::ranges::find(cloudMaterials, material) == cloudMaterials.end())
        cloudMaterials.push_back(material);
}

void CloudAlphaController::RemoveCloudMaterial(Handle<Material> material) {
    if (!material)
        return;
    if (const auto found = std::ranges::find(cloudMaterials, material); found != cloudMaterials.end())
        cloudMaterials.erase(found);
}

// Logs the first match and stops there. It stores no choice: WriteAlpha does its own test for each
// material.
void CloudAlphaController::ReportAlphaProperty() const {
    for (const Handle<Material>& material : cloudMaterials) {
        if (!material)
            continue;
        for (const std::string& property : alphaPropertyNames)
            if (HasProperty(*material, property))
                return Log::Info("CloudAlphaController: Using alpha property '{}' for material '{}'", property,
                                 material->Name());
    }
    Log::Warning("CloudAlphaController: No specific alpha property found, using _Color property");
}

void CloudAlphaController::UpdateAlphaForCurrentTime() {
    if (!dayNightManager)
        return;
    SetTargetAlpha(GetCloudAlpha(dayNightManager->CurrentTimeOfDay()));
}

void CloudAlphaController::WriteAlpha(float alpha) const {
    for (const Handle<Material>& handle : cloudMaterials) {
        if (!handle)
            continue;
        Material& material = *handle;
        // The first property found is the only one written, plain alphas before colours: a
        // material with both _Alpha and _Color keeps its colour untouched.
        if (HasFloat(material, kAlpha))
            material.SetFloat(kAlpha, alpha);
        else if (HasFloat(material, kSurfaceAlpha))
            material.SetFloat(kSurfaceAlpha, alpha);
        else if (HasColor(material, kBaseColor))
            SetColorAlpha(material, kBaseColor, alpha);
        else if (HasColor(material, kColor))
            SetColorAlpha(material, kColor, alpha);
        else
            Log::Warning("CloudAlphaController: Material '{}' doesn't have a recognized alpha property",
                         material.Name());
    }
}

} // namespace varnel
