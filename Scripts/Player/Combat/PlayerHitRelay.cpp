/*
 * Subscribes to the character's attack event at start and passes each one on to the graph.
 */
#include "Scripts/Player/Combat/PlayerHitRelay.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Scripts/Combat/Health/CharacterBase.h"

namespace varnel {

VARNEL_REGISTER(PlayerHitRelay)

void PlayerHitRelay::Start() {
    if (const Handle<CharacterBase> character = GetComponent<CharacterBase>())
        character->OnAttacked.Subscribe(this, &PlayerHitRelay::OnAttacked);
    else
        Log::Error("PlayerHitRelay on {} has no character", Owner().Name());
}

void PlayerHitRelay::OnAttacked() {
    // The mark is cleared before the event is sent, so whatever the graph runs in answer finds it
    // already down.
    if (const Handle<CharacterBase> character = GetComponent<CharacterBase>())
        character->SetUnderAttack(false);
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>())
        graph->SendEvent(std::string(kHitEvent));
}

} // namespace varnel
