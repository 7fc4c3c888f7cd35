#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Assets/ICutscene.h"

namespace varnel {

/// A scripted scene of actors and timed clips, spawned from the asset database and played by the mission steps.
class Cutscene : public Component, public ICutscene {
public:
    [[nodiscard]] Event<>& OnStop() override { return _onStop; }

    /// Ends the cutscene where it stands.
    void Stop();

private:
    Event<> _onStop;

    VARNEL_CLASS(Cutscene, Component, Stop)
};

} // namespace varnel
