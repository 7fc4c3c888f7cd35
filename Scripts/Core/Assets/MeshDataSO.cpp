/*
 * Holds only the registration of MeshDataSO, which has no methods to define.
 */
#include "Scripts/Core/Assets/MeshDataSO.h"

namespace varnel {

VARNEL_REGISTER(MeshDataSO)

} // namespace varnel
