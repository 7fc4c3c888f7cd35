/*
 * Runs a timed routine that lifts the player, waits, then switches the shared swing input on and
 * off in rounds. PlaySimulation starts it only when none is running.
 */
#include "Scripts/Development/Swing/SwingSimulator.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(SwingSimulator)

void SwingSimulator::PlaySimulation() {
    if (!IsSimulating())
        _simulation = StartRoutine(Simulate());
}

void SwingSimulator::Jump() const {
    if (const Handle<SceneObject> player = _player ? _player->Value() : nullptr)
        player->SetPosition(player->Position() + kUp * _startingHeight);
}

void SwingSimulator::SetSwingInput(bool held) const {
    if (_swingInputDetected)
        _swingInputDetected->SetValue(held);
}

Routine SwingSimulator::Simulate() {
    Jump();
    co_await Seconds(_swingStartDelay);
    // Checked once per round: with a swing of 5 seconds and a pause of 1, a landing 2 seconds in
    // is noticed 4 seconds later.
    while (!(_isGrounded && _isGrounded->Value())) {
        StartSwing();
        co_await Seconds(_swingDuration);
        StopSwing();
        co_await Seconds(_nextSwingTime);
    }
    Log::Info("Grounded, stopping simulation");
}

} // namespace varnel
