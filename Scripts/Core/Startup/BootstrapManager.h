#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Stands in the boot scene: loads the game's scenes, each after the one before, and then unloads its own.
/// They load within one frame, so every component's first frame finds all three.
class BootstrapManager : public Component {
public:
    /// Loads only the development scene. Nothing in the game starts it.
    static void LoadDevelopmentScene();

private:
    void Start() override;
    static void LoadScenes(std::initializer_list<int> buildIndices);

    VARNEL_CLASS(BootstrapManager, Component)
};

} // namespace varnel
