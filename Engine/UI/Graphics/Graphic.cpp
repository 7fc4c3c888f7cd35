#include "Engine/UI/Graphics/Graphic.h"

namespace varnel {

VARNEL_REGISTER(Graphic)

} // namespace varnel
