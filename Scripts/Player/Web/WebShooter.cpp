/*
 * Publishes the launcher through its shared variable on waking and records where its line is
 * attached.
 */
#include "Scripts/Player/Web/WebShooter.h"

namespace varnel {

VARNEL_REGISTER(WebShooterVariable)
VARNEL_REGISTER(WebShooter)

void WebShooter::Awake() {
    if (_webShooterVariable)
        _webShooterVariable->SetValue(*this);
}

void WebShooter::StartGrappling(Vec3 attachPoint) {
    _attachPoint = attachPoint;
    _isGrappling = true;
}

} // namespace varnel
