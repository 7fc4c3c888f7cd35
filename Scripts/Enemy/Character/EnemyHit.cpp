#include "Scripts/Enemy/Character/EnemyHit.h"

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/CompoundCommand.h"
#include "Scripts/Enemy/AI/Commands/HitCommand.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"

namespace varnel {
namespace {

constexpr float kFadeSeconds = 0.25f;

} // namespace

VARNEL_REGISTER(EnemyHit)

void EnemyHit::Start() {
    if (const Handle<CharacterBase> character = GetComponent<CharacterBase>())
        character->OnAttacked.Subscribe(this, &EnemyHit::OnAttacked);
}

void EnemyHit::OnAttacked() {
    const Handle<CharacterBase> character = GetComponent<CharacterBase>();
    const Handle<AIController> controller = GetComponent<AIController>();
    if (!character || !controller)
        return;
    // A takedown holds the victim's queue until it ends: a stray bullet must neither break it off nor unlock it.
    if (const Handle<Enemy> enemy = GetComponent<Enemy>(); enemy && enemy->BeingTakedown())
        return;
    if (const Handle<CombatAIBot> bot = GetComponent<CombatAIBot>())
        bot->StopAgent();
    controller->ClearScriptedCommands();
    controller->ForceStopCurrentCommand();

    const GenericAnimationContainerSO& animations = GenericAnimationContainerSO::Instance();
    const AnimationTransition* hit = animations.HitAnimations.Find(HitAnimationName::Default);
    const AnimationTransition* prepare = animations.Animations.Find(GenericAnimationName::Prepare);
    auto reaction = std::make_shared<CompoundCommand>(std::vector<std::shared_ptr<CommandBase>>{
        std::make_shared<HitCommand>(Handle<SceneObject>::FromId(Owner().Id()), *character,
                                     hit ? *hit : AnimationTransition{}, _repositioningSpeed),
        std::make_shared<PlayAnimationCommand>(prepare ? *prepare : AnimationTransition{}, kFadeSeconds, kFadeSeconds,
                                               true)});
    reaction->Priority = CommandPriority::Critical;
    reaction->CommandInfo = "EnemyHit";
    reaction->OnCommandCompleted.Subscribe(this, [this] { IsBeingHit = false; });
    controller->EnqueueCommand(reaction);
    IsBeingHit = true;
}

} // namespace varnel
