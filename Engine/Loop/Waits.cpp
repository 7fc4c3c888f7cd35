#include "Engine/Loop/Waits.h"

#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

// Frame times add up with rounding; without this a wait of whole frames would often take one more.
constexpr double kTolerance = 1e-6;

} // namespace

Pause NextFrame() {
    return Pause({.afterFrame = Time::Frame()});
}

Pause Seconds(float seconds) {
    return Pause({.afterFrame = Time::Frame(), .gameTime = Service<Clock>().now + seconds - kTolerance});
}

Pause RealSeconds(float seconds) {
    return Pause({.afterFrame = Time::Frame(), .realTime = Service<Clock>().realNow + seconds - kTolerance});
}

Pause EndOfFrame() {
    return Pause({.moment = detail::Wait::Moment::EndOfFrame});
}

Pause NextPhysicsStep() {
    return Pause({.moment = detail::Wait::Moment::PhysicsStep});
}

} // namespace varnel
