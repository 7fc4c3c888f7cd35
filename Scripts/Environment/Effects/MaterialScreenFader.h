#pragma once

#include "Engine/Render/Material.h"
#include "Engine/UI/Graphics/Image.h"

namespace varnel {

/// A full-screen transition on its object's image. Its material has one switch per pattern ("_UseShutters",
/// "_UseRadialWipe", "_UsePlainBlack", "_UseGoop"; exactly one on after the first change) and "_FadeAmount", from 0
/// (clear) to 1 (covered). The image shows the amount with the pattern's fill. The material is copied when the
/// fader wakes, so the shared asset never changes. Fades run on game time; a new one does not stop one running, and
/// both write until each ends.
class MaterialScreenFader : public Component {
public:
    enum class FadeType { Shutters = 0, RadialWipe = 1, PlainBlack = 2, Goop = 3 };
    VARNEL_NESTED_ENUM(FadeType, Shutters, RadialWipe, PlainBlack, Goop)

    static constexpr std::string_view kFadeAmount = "_FadeAmount";
    static constexpr std::string_view kUseShutters = "_UseShutters";
    static constexpr std::string_view kUseRadialWipe = "_UseRadialWipe";
    static constexpr std::string_view kUsePlainBlack = "_UsePlainBlack";
    static constexpr std::string_view kUseGoop = "_UseGoop";

    /// Seconds of one fade.
    float FadeDuration = 1;
    /// The transition material; a plain one when empty.
    Handle<Material> material;

    /// The fader's own copy, made when it wakes or at first use.
    [[nodiscard]] Material& CurrentMaterial();
    [[nodiscard]] float FadeAmount() { return CurrentMaterial().GetFloat(kFadeAmount); }

    /// Covers the screen with that pattern.
    void FadeOut(FadeType type);
    /// Uncovers it.
    void FadeIn(FadeType type);
    /// Turns the switch on last off, then the pattern's on.
    void ChangeFadeEffect(FadeType type);
    void SwitchEffect(std::string_view property);
    void StartFadeOut();
    void StartFadeIn();

private:
    void Awake() override;

    [[nodiscard]] static std::string_view SwitchOf(FadeType type);
    Routine Fade(float from, float to);
    void SetAmount(float amount);

    /// The switch last turned on; the material is expected to start with the shutters.
    std::optional<std::string> _lastEffect = std::string(kUseShutters);
    FadeType _shown = FadeType::Shutters;
    Handle<Image> _image;
    std::unique_ptr<Material> _material;

    VARNEL_CLASS(MaterialScreenFader, Component, FadeDuration, material, FadeOut, FadeIn, StartFadeOut, StartFadeIn)
};

} // namespace varnel
