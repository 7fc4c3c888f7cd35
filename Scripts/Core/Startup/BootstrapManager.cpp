/*
 * Loads the city, gameplay and interface scenes, then unloads the boot scene.
 */
#include "Scripts/Core/Startup/BootstrapManager.h"

#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr std::string_view kBootScene = "BootstrapScene";
constexpr int kGameplayScene = 1;
constexpr int kInterfaceScene = 2;
constexpr int kCityScene = 3;
constexpr int kDevelopmentScene = 4;

} // namespace

VARNEL_REGISTER(BootstrapManager)

void BootstrapManager::Start() {
    LoadScenes({kCityScene, kGameplayScene, kInterfaceScene});
}

void BootstrapManager::LoadDevelopmentScene() {
    LoadScenes({kDevelopmentScene});
}

void BootstrapManager::LoadScenes(std::initializer_list<int> buildIndices) {
    for (const int index : buildIndices)
        Scenes().Load(index);
    // The first index decides the active scene, so the order in Start matters: there it is the
    // city. The list must hold at least one index.
    Scenes().SetActiveScene(SceneManager::NameOf(*buildIndices.begin()));
    Scenes().Unload(kBootScene);
}

} // namespace varnel
