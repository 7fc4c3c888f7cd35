/*
 * Lists the running volumes by rising priority, with ties settled by id so that the blending order
 * is repeatable.
 */
#include "Engine/Render/Post/Volume.h"

namespace varnel {

VARNEL_REGISTER(VolumeComponent)
VARNEL_REGISTER(ColorAdjustments)
VARNEL_REGISTER(VolumeProfile)
VARNEL_REGISTER(Volume)

std::span<const Volume* const> Volume::ByPriority() {
    // One shared vector, refilled here, so a returned span holds only until the next call.
    auto& sorted = Service<std::vector<const Volume*>>();
    sorted.assign(All().begin(), All().end());
    std::ranges::sort(sorted, {}, [](const Volume* volume) { return std::pair(volume->priority, volume->Id()); });
    return sorted;
}

} // namespace varnel
