#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/CompoundCommand.h"
#include "Scripts/Enemy/AI/Commands/Fighting/AttackCommandNew.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Character/EnemyData.h"
#include "Scripts/Enemy/Character/EnemyHit.h"

#include <stdexcept>

namespace varnel {

VARNEL_REGISTER(EnemyCombatant)

void EnemyCombatant::Start() {
    if (!_aiController)
        _aiController = GetComponent<AIController>();
    if (!_enemy)
        _enemy = GetComponent<Enemy>();
    _lastAttackTime = -attackCooldown;
}

void EnemyCombatant::OnDestroy() {
    m_attackCommand.reset();
}

bool EnemyCombatant::CanAttack() const {
    if (m_isAttacking || !_aiController || !_aiController->CanReceiveCommands)
        return false;
    if (attackCooldown > Time::Now() - _lastAttackTime)
        return false;
    const auto& current = _aiController->CurrentCommand();
    if (current && current->Priority != CommandPriority::Low)
        return false;
    if (!_enemy || _enemy->CurrentHealth <= 0)
        return false;
    // The enemy's graph plays its hit reactions, which the queue does not see: a reeling enemy waits them out.
    if (const Handle<EnemyHit> hit = GetComponent<EnemyHit>(); hit && hit->IsBeingHit())
        return false;
    // An enemy out of reach of every attack it has waits for the repositioning to bring it near, rather than take a
    // job it cannot play: without this the coordinator kept handing jobs to enemies standing off, each of which
    // logged "Valid attacks is null" and ended at once, while an enemy that could strike waited its turn.
    const Handle<EnemyAttackSelector> selector = GetComponent<EnemyAttackSelector>();
    return selector && selector->HasAvailableAttacks();
}

void EnemyCombatant::RemoveAttackJob() {
    throw std::logic_error("EnemyCombatant.RemoveAttackJob is not implemented");
}

void EnemyCombatant::AssignAttackJob(Handle<SceneObject> target) {
    Log::Info("Assigning attack job to {} on {}", Owner().Name(), target ? target->Name() : "nothing");
    m_isAttacking = true;
    _aiController->ClearScriptedCommands();
    _aiController->ForceStopCurrentCommand();

    const Handle<EnemyAttackSelector> selector = GetComponent<EnemyAttackSelector>();
    const bool hasChosen = selector && selector->TrySelectAndExecuteAttack();
    const Handle<EnemyDataBehaviour> data = GetComponent<EnemyDataBehaviour>();
    if (!hasChosen || !target || !data) {
        EndJob(false);
        return;
    }
    auto job = std::make_shared<CompoundCommand>(std::vector<std::shared_ptr<CommandBase>>{
        std::make_shared<RotateTowardsCommand>(Utility::AsXZOnlyV3(target->Position() - Owner().Position()),
                                               RotateTowardsCommand::kDefaultSpeed,
                                               RotateTowardsCommand::kDefaultTolerance),
        std::make_shared<PlayAnimationCommand>(
            data->TransitionOf(&EnemyDataSO::EnemyAnimationData::MovingForwardAnimation),
            PlayAnimationCommand::kDefaultFadeSeconds, PlayAnimationCommand::kDefaultFadeSeconds, false),
        std::make_shared<MoveToTransformCommand>(target, selector->AttackData()->distanceToPlayer,
                                                 MovementCommand::kDefaultStoppingDistance, true),
        std::make_shared<AttackCommandNew>(target)});
    job->OnCommandCompleted.Subscribe(this, &EnemyCombatant::EndJob);
    if (!_aiController->EnqueueCommand(job)) {
        EndJob(false);
        return;
    }
    Log::Info("Enqueued attack command for {}", Owner().Name());
    m_attackCommand = job;
}

// A job that some other issuer cleared from the queue unseen still ends here.
void EnemyCombatant::CancelAttackJob() {
    _aiController->ClearScriptedCommands();
    _aiController->ForceStopCurrentCommand();
    if (m_isAttacking)
        EndJob(false);
}

void EnemyCombatant::EndJob(bool success) {
    OnAttackComplete.Raise(*this);
    m_isAttacking = false;
    _lastAttackTime = Time::Now();
    m_attackCommand.reset();
    Log::Info("Attack command completed for {} with success: {}", Owner().Name(), BoolText(success));
}

} // namespace varnel
