/*
 * Stop ends a playing timeline, or raises OnStopped itself when idle.
 */
#include "Scripts/MissionSystem/Cutscenes/Cutscene.h"

namespace varnel {

VARNEL_REGISTER(Cutscene)

void Cutscene::Stop() {
    if (IsPlaying())
        Timeline::Stop();
    else
        OnStopped.Raise();
}

} // namespace varnel
