#pragma once

#include "Engine/Sequencer/Timeline.h"
#include "Scripts/Core/Assets/ICutscene.h"

namespace varnel {

/// A scripted scene of actors and timed clips, spawned from the asset database and played by the mission steps.
class Cutscene : public Timeline, public ICutscene {
public:
    [[nodiscard]] Event<>& OnStop() override { return OnStopped; }

    /// Ends the cutscene where it stands. One that was not playing reports its end all the same, so that whoever waits
    /// for it goes on.
    void Stop();

    VARNEL_CLASS(Cutscene, Timeline, Stop)
};

} // namespace varnel
