/*
 * Plays an effect until an object tagged as the player enters the trigger, then shuts the drop
 * down in steps. Start subscribes to the collider, and OnPickedUp does the rest.
 */
#include "Scripts/Development/Effects/LootDrop.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Physics/Collider.h"

namespace varnel {
namespace {

constexpr std::string_view kPlayerTag = "Player";

Routine DestroyAfter(Handle<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    if (object)
        object->Destroy();
}

} // namespace

VARNEL_REGISTER(LootDrop)

void LootDrop::Start() {
    if (lootVFX)
        lootVFX->Play();
    const Handle<Collider> trigger = GetComponent<Collider>();
    // The effect is already playing by now; without a collider the drop stays and cannot be picked
    // up.
    if (!trigger)
        return Log::Warning("LootDrop: {} has no trigger to be picked up by", Name());
    trigger->OnTriggerEnter().Subscribe(this, [this](Collider& other) {
        if (other.Owner().Tag() == kPlayerTag)
            OnPickedUp();
    });
}

void LootDrop::OnPickedUp() {
    if (lootVFX)
        lootVFX->Stop();
    if (lootObject)
        lootObject->SetActive(false);
    // Only lootObject is hidden at once; the owner stays for the delay before it is destroyed.
    varnel::StartRoutine(Owner(), DestroyAfter(Owner(), kDestroyAfterSeconds));
}

} // namespace varnel
