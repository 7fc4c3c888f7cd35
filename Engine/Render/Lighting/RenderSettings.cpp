/*
 * Registers the component that replaces the world's atmosphere as it wakes.
 */
#include "Engine/Render/Lighting/RenderSettings.h"

namespace varnel {

VARNEL_REGISTER(SceneAtmosphere)

} // namespace varnel
