#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

namespace varnel {

VARNEL_REGISTER(MissionSequence)

} // namespace varnel
