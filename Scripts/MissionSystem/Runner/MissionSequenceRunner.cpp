#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"

#include "Engine/Loop/World.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

namespace varnel {
namespace {

Handle<MissionSequenceRunner>& Registered() {
    return Service<Handle<MissionSequenceRunner>>();
}

} // namespace

VARNEL_REGISTER(MissionSequenceRunner)

Handle<MissionSequenceRunner> MissionSequenceRunner::Current() {
    return Registered();
}

void MissionSequenceRunner::Initialize(MissionSequence& sequence) {
    Registered() = this;
    _sequence = sequence;
}

} // namespace varnel
