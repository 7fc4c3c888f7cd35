#include "Scripts/MissionSystem/Cutscenes/Cutscene.h"

namespace varnel {

VARNEL_REGISTER(Cutscene)

void Cutscene::Stop() {
    _onStop.Raise();
}

} // namespace varnel
