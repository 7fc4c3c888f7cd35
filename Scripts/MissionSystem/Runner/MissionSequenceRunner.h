#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class MissionSequence;

/// Runs one mission on an object of its own, made from a template for each mission started.
class MissionSequenceRunner : public Component {
public:
    /// The runner of the mission in progress; absent between missions.
    [[nodiscard]] static Handle<MissionSequenceRunner> Current();

    /// Starts the mission. The runner keeps a reference to the sequence for as long as it lives.
    void Initialize(MissionSequence& sequence);

    [[nodiscard]] Handle<MissionSequence> Sequence() const { return _sequence; }

private:
    Handle<MissionSequence> _sequence;

    VARNEL_CLASS(MissionSequenceRunner, Component)
};

} // namespace varnel
