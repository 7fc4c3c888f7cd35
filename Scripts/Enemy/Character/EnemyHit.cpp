/*
 * Subscribes to the character's attack event and answers a blow in a fixed order: the bot's agent
 * is stopped, then the scripted commands and the current one, and last the graph is told. The
 * parts are looked up anew at each blow and are optional, so an object lacking one still gets the
 * rest.
 */
#include "Scripts/Enemy/Character/EnemyHit.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/Enemy.h"

namespace varnel {

VARNEL_REGISTER(EnemyHit)

void EnemyHit::Start() {
    if (const Handle<CharacterBase> character = GetComponent<CharacterBase>())
        character->OnAttacked.Subscribe(this, &EnemyHit::OnAttacked);
}

bool EnemyHit::IsBeingHit() const {
    const Handle<GraphOwner> graph = GetComponent<GraphOwner>();
    return graph && graph->GetBlackboard().Get<bool>(kBeingHitVariable);
}

void EnemyHit::OnAttacked() {
    // A takedown holds the victim's queue until it ends: a stray bullet must neither break it off nor unlock it.
    if (const Handle<Enemy> enemy = GetComponent<Enemy>(); enemy && enemy->BeingTakedown())
        return;
    if (const Handle<CombatAIBot> bot = GetComponent<CombatAIBot>())
        bot->StopAgent();
    if (const Handle<AIController> controller = GetComponent<AIController>()) {
        controller->ClearScriptedCommands();
        controller->ForceStopCurrentCommand();
    }
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>()) {
        // Set before the event goes out, so that whatever the event sets off already finds
        // `IsBeingHit` true.
        graph->GetBlackboard().Set(kBeingHitVariable, true);
        graph->SendEvent(std::string(kHitEvent));
    }
}

} // namespace varnel
