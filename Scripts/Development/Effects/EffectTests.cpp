/*
 * Holds three small independent behaviours: a position shake, a steady turn and an effect spawned
 * by a key. Each works from its own Update and shares no state with the others.
 */
#include "Scripts/Development/Effects/EffectTests.h"

#include "Engine/Input/Input.h"
#include "Engine/Loop/Random.h"
#include "Engine/Loop/Routines.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr std::string_view kSpace = "<Keyboard>/space";

Routine DestroyAfter(Handle<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    // The object may have been destroyed by something else during the wait.
    if (object)
        object->Destroy();
}

} // namespace

VARNEL_REGISTER(CameraShake)
VARNEL_REGISTER(Rotate)
VARNEL_REGISTER(SpawnShield)

void CameraShake::OnEnable() {
    if (!camTransform)
        camTransform = Owner();
    // Taken anew at each enabling, and used as the rest position that the shake moves around.
    originalPos = camTransform->LocalPosition();
}

void CameraShake::Update() {
    if (!camTransform)
        return;
    if (shakeDuration > 0) {
        // Offsets start from the rest position, not the current one, so they do not add up over
        // the frames.
        camTransform->SetLocalPosition(originalPos + Random().InsideUnitSphere() * shakeAmount);
        // A decreaseFactor of 2 makes a shakeDuration of 1 last half a second.
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->SetLocalPosition(originalPos);
    }
}

void Rotate::Update() {
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(kDegreesPerSecond * Time::Delta(), kUp));
}

void SpawnShield::Update() {
    if (!shieldVFX || !Input().WasPressed(kSpace))
        return;
    SceneObject& shield = Instantiate(*shieldVFX, Owner().Position() + shieldOffset, Owner().Rotation());
    varnel::StartRoutine(shield, DestroyAfter(shield, delayToDestroy));
}

} // namespace varnel
