#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {

/// The fixed lights of a junction point: traffic enters and leaves only through the sides listed. Nothing changes
/// them while the game runs, so a side left out is closed for good.
class TrafficJunction : public Component {
public:
    [[nodiscard]] const std::vector<AxisDirection>& GreenLights() const { return _greenLights; }
    /// For the city's generator, which lays the graph before the game runs on it.
    void SetGreenLights(std::vector<AxisDirection> greenLights) { _greenLights = std::move(greenLights); }

private:
    std::vector<AxisDirection> _greenLights;

    VARNEL_CLASS(TrafficJunction, Component, _greenLights)
};

} // namespace varnel
