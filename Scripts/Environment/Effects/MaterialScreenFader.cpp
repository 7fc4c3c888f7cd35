/*
 * Covers or clears the screen over FadeDuration with one of four patterns. A fade first selects
 * its pattern, then sets the starting amount and starts a routine that moves it each frame.
 * SetAmount passes every step to both the material and the image.
 */
#include "Scripts/Environment/Effects/MaterialScreenFader.h"

#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {
namespace {

constexpr float kOn = 1;
constexpr float kOff = 0;
constexpr float kCovered = 1;
constexpr float kClear = 0;

} // namespace

VARNEL_REGISTER(MaterialScreenFader)

void MaterialScreenFader::Awake() {
    (void)CurrentMaterial();
}

// Creates image and material together on first use, so a fade may be asked for before Awake.
// Working on a copy keeps the assigned material unchanged.
Material& MaterialScreenFader::CurrentMaterial() {
    if (!_material) {
        _image = Owner().GetOrAddComponent<Image>();
        _material = material ? material->Copy() : std::make_unique<Material>();
    }
    return *_material;
}

std::string_view MaterialScreenFader::SwitchOf(FadeType type) {
    switch (type) {
    case FadeType::Shutters: return kUseShutters;
    case FadeType::RadialWipe: return kUseRadialWipe;
    case FadeType::PlainBlack: return kUsePlainBlack;
    case FadeType::Goop: return kUseGoop;
    }
    return kUseShutters;
}

void MaterialScreenFader::FadeOut(FadeType type) {
    // Must precede the start, because SetAmount chooses the fill by the pattern in _shown.
    ChangeFadeEffect(type);
    StartFadeOut();
}

void MaterialScreenFader::FadeIn(FadeType type) {
    ChangeFadeEffect(type);
    StartFadeIn();
}

void MaterialScreenFader::ChangeFadeEffect(FadeType type) {
    // Switches the previous pattern off so that two are not on together; choosing the same one
    // again turns it off and straight back on.
    if (_lastEffect)
        CurrentMaterial().SetFloat(*_lastEffect, kOff);
    _shown = type;
    SwitchEffect(SwitchOf(type));
}

void MaterialScreenFader::SwitchEffect(std::string_view property) {
    CurrentMaterial().SetFloat(property, kOn);
    _lastEffect = std::string(property);
}

void MaterialScreenFader::StartFadeOut() {
    // Applied at once, ahead of the routine's own first step.
    SetAmount(kClear);
    StartRoutine(Fade(kClear, kCovered));
}

void MaterialScreenFader::StartFadeIn() {
    SetAmount(kCovered);
    StartRoutine(Fade(kCovered, kClear));
}

Routine MaterialScreenFader::Fade(float from, float to) {
    float elapsed = 0;
    // With a duration of 2 and 0.5 elapsed, a fade out stands at 0.25. A duration of zero skips
    // the loop and goes straight to the end value.
    while (elapsed < FadeDuration) {
        elapsed += Time::Delta();
        SetAmount(from + (to - from) * std::min(elapsed / FadeDuration, 1.0f));
        co_await NextFrame();
    }
    SetAmount(to);
}

void MaterialScreenFader::SetAmount(float amount) {
    CurrentMaterial().SetFloat(kFadeAmount, amount);
    if (!_image)
        return;
    // The image draws the pattern's cover: shutters and goop close from the top, the wipe sweeps round, and plain
    // black darkens the whole screen.
    _image->fillMethod = _shown == FadeType::RadialWipe ? FillMethod::Radial : FillMethod::Vertical;
    const bool isPlain = _shown == FadeType::PlainBlack;
    // Plain black keeps the image full and varies its alpha; the other patterns stay opaque and
    // vary the fill.
    _image->fillAmount = isPlain ? kCovered : amount;
    _image->color = Color{0, 0, 0, isPlain ? amount : kCovered};
}

} // namespace varnel
