#pragma once

#include "Engine/Render/Post/Volume.h"

namespace varnel {

/// The halftone bloom: bright things bleed light, printed as dots.
class BenDayBloomEffectComponent : public VolumeComponent {
public:
    /// The brightness from which pixels bloom, in gamma space.
    VolumeParameter<float> threshold{0.9f, true};
    VolumeParameter<float> intensity{1, true};
    /// 0..1: how far the light spreads.
    VolumeParameter<float> scatter{0.7f, true};
    /// The greatest brightness fed to the bloom.
    VolumeParameter<int> clamp{65472, true};
    /// 0..10: the most levels of the pyramid.
    VolumeParameter<int> maxIterations{6, false};
    /// Held for designers; the pass does not use it.
    VolumeParameter<Color> tint{Colors::kWhite, false};
    /// Tens of dots over the picture's height.
    VolumeParameter<int> dotsDensity{10, true};
    /// 0..1: the largest radius of a dot, as a share of the distance between two.
    VolumeParameter<float> dotsCutoff{0.4f, true};
    /// Dots a second.
    VolumeParameter<Vec2> scrollDirection{{0, 0}, false};

    [[nodiscard]] bool IsActive() const { return true; }
    [[nodiscard]] bool IsTileCompatible() const { return false; }
    void BlendTowards(const BenDayBloomEffectComponent& other, float weight);

    VARNEL_CLASS(BenDayBloomEffectComponent, VolumeComponent, threshold, intensity, scatter, clamp, maxIterations, tint,
                 dotsDensity, dotsCutoff, scrollDirection)
};

} // namespace varnel
