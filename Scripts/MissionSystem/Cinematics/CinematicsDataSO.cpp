#include "Scripts/MissionSystem/Cinematics/CinematicsDataSO.h"

namespace varnel {

VARNEL_REGISTER(CinematicsDataSO)

} // namespace varnel
