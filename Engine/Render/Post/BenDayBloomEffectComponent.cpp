/*
 * Blends the bloom's settings one by one towards another set; each parameter checks for itself
 * whether the other one is overridden, so a volume that sets only some of them leaves the rest as
 * they were.
 */
#include "Engine/Render/Post/BenDayBloomEffectComponent.h"

namespace varnel {

VARNEL_REGISTER(BenDayBloomEffectComponent)

void BenDayBloomEffectComponent::BlendTowards(const BenDayBloomEffectComponent& other, float weight) {
    threshold.BlendTowards(other.threshold, weight);
    intensity.BlendTowards(other.intensity, weight);
    scatter.BlendTowards(other.scatter, weight);
    clamp.BlendTowards(other.clamp, weight);
    maxIterations.BlendTowards(other.maxIterations, weight);
    tint.BlendTowards(other.tint, weight);
    dotsDensity.BlendTowards(other.dotsDensity, weight);
    dotsCutoff.BlendTowards(other.dotsCutoff, weight);
    scrollDirection.BlendTowards(other.scrollDirection, weight);
}

} // namespace varnel
