#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

class DayNightManager;

/// Switches a car's lamps on from sunset to sunrise, by the scene's day-night clock; without one they stay off.
class CarHeadlights : public Component {
private:
    void Start() override;
    void Update() override;

    /// The glowing lamps, shown only while lit.
    Handle<SceneObject> _lights;
    Handle<DayNightManager> _clock;

    VARNEL_CLASS(CarHeadlights, Component, _lights)
};

} // namespace varnel
