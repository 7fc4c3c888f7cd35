/*
 * Passes enabling and disabling on to the virtual Initialize and Deinitialize, only while the
 * world is playing.
 */
#include "Scripts/Core/Singletons/CustomAsset.h"

#include "Engine/Loop/World.h"

namespace varnel {

VARNEL_REGISTER(CustomAsset)

void CustomAsset::OnEnable() {
    if (World::IsPlaying())
        Initialize();
}

void CustomAsset::OnDisable() {
    if (World::IsPlaying())
        Deinitialize();
}

} // namespace varnel
