/*
 * Looks up the day-night clock once at start, then polls it on each update and touches the lamps
 * only when their state must change.
 */
#include "Scripts/Environment/Traffic/CarHeadlights.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"

namespace varnel {

VARNEL_REGISTER(CarHeadlights)

void CarHeadlights::Start() {
    _clock = Scenes().FindComponent<DayNightManager>();
}

void CarHeadlights::Update() {
    const bool isLit = _clock && (_clock->IsNight() || _clock->IsSunset());
    if (_lights && _lights->IsActiveSelf() != isLit)
        _lights->SetActive(isLit);
}

} // namespace varnel
