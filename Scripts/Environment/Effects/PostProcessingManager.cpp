/*
 * Looks the volume up on each initialization, after the base class has done its part.
 */
#include "Scripts/Environment/Effects/PostProcessingManager.h"

#include "Engine/Scene/Scenes.h"

namespace varnel {

VARNEL_REGISTER(PostProcessingManager)

void PostProcessingManager::Initialize() {
    CustomAsset::Initialize();
    mVolume = Scenes().FindComponent<Volume>();
}

} // namespace varnel
