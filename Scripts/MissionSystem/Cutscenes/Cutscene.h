#pragma once

#include "Engine/Sequencer/Sequence.h"
#include "Scripts/Core/Assets/ICutscene.h"

namespace varnel {

/// A scripted scene of actors and timed clips, spawned from the asset database and played by the mission steps.
class Cutscene : public Sequence, public ICutscene {
public:
    [[nodiscard]] Event<>& OnStop() override { return OnStopped; }

    VARNEL_CLASS(Cutscene, Sequence)
};

} // namespace varnel
