#include "Scripts/MissionSystem/Cutscenes/Cutscene.h"

namespace varnel {

VARNEL_REGISTER(Cutscene)

} // namespace varnel
