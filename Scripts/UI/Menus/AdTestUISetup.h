#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Builds a working ad test screen in code on its first frame, for a scene that has none: a grey panel with a load
/// button, a show button and a status line for each ad format, the ads switch and the reward panel, run by an
/// AdTestUI. Pointers reach every canvas without further set-up.
class AdTestUISetup : public Component {
public:
    bool createUIOnStart = false;
    /// Its own object goes once the screen stands.
    bool destroyAfterSetup = true;

    /// The screen's root, "AdTestCanvas", at the top of the active scene.
    SceneObject& CreateAdTestUI() const;

private:
    void Start() override;

    VARNEL_CLASS(AdTestUISetup, Component, createUIOnStart, destroyAfterSetup)
};

} // namespace varnel
