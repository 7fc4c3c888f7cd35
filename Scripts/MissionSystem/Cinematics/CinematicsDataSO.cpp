#include "Scripts/MissionSystem/Cinematics/CinematicsDataSO.h"

namespace varnel {

VARNEL_REGISTER(CinematicsDataSO)
VARNEL_REGISTER(CinematicsContainerSO)

} // namespace varnel
