#include "Engine/Audio/AudioClip.h"

namespace varnel {

VARNEL_REGISTER(AudioClip)

} // namespace varnel
