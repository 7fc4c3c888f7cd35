#include "Tools/Drive/GameState.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/AnimationState.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Menu.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"
#include "Scripts/Player/States/FSMHandler.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"

namespace varnel {
namespace {

Json ToJson(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

Json ToJson(const std::vector<std::string>& texts) {
    Json::Array items;
    for (const std::string& text : texts)
        items.emplace_back(text);
    return items;
}

/// The clip the player's animation plays; null for a blend of several, or without one.
Json PlayingClip(const SceneObject& player) {
    const Handle<AnimationComponent> animation = player.GetComponentInChildren<AnimationComponent>();
    const Handle<AnimationState> playing = animation ? animation->CurrentState() : nullptr;
    const Handle<AnimationClip> clip = playing ? playing->Clip() : nullptr;
    return clip ? Json(clip->Name()) : Json();
}

Json DescribePlayer() {
    const Handle<SceneObject> player = Scenes().FindWithTag("Player");
    if (!player)
        return {};
    Json description;
    const Handle<FSMHandler> states = Scenes().FindComponent<FSMHandler>();
    const TypeInfo* state = states ? states->CurrentStateType() : nullptr;
    description.Set("state", state ? Json(state->Name()) : Json());
    description.Set("position", ToJson(player->Position()));
    const Handle<Rigidbody> body = player->GetComponent<Rigidbody>();
    description.Set("velocity", ToJson(body ? body->Velocity() : Vec3()));
    const Handle<CharacterBase> character = player->GetComponent<CharacterBase>();
    description.Set("health", character ? Json(character->CurrentHealth) : Json());
    description.Set("animation", PlayingClip(*player));
    return description;
}

Json DescribeCamera() {
    const Handle<SceneObject> camera = Scenes().FindWithTag("MainCamera");
    if (!camera)
        return {};
    Json description;
    description.Set("position", ToJson(camera->Position()));
    description.Set("forward", ToJson(camera->Forward()));
    return description;
}

/// The running mission, its first active step and where that step leads; null without one.
Json DescribeMission() {
    const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
    if (!runner || !runner->StartedSequence())
        return {};
    Json description;
    description.Set("name", runner->StartedSequence()->Name());
    const auto steps = runner->ActiveMissions();
    description.Set("step", steps.empty() ? Json() : Json(steps.front()->ClassName()));
    Json target;
    for (const MissionStep* step : steps)
        if (const auto* located = dynamic_cast<const LocationBasedMissionStep*>(step); located && target.IsNull())
            target = ToJson(located->Location);
    description.Set("target", std::move(target));
    return description;
}

Json DescribeEnemies() {
    Json::Array enemies;
    for (const Handle<Enemy>& enemy : Scenes().FindComponents<Enemy>()) {
        Json description;
        description.Set("position", ToJson(enemy->Owner().Position()));
        description.Set("health", enemy->CurrentHealth);
        enemies.push_back(std::move(description));
    }
    return enemies;
}

/// The names of the bought skills, in the order they were bought; empty before the skill manager has loaded.
Json DescribeSkills() {
    Json::Array names;
    if (const Handle<SkillManagerSO> skills = SkillManagerSO::Existing(); skills && skills->UnlockedSkills)
        for (const auto& skill : skills->UnlockedSkills->Items())
            if (skill)
                names.emplace_back(skill->SkillName());
    return names;
}

} // namespace

Json DescribeGame() {
    Json state;
    state.Set("ok", true);
    state.Set("time", Time::RealNow());
    state.Set("timeScale", Time::Scale());
    state.Set("scenes", ToJson(Scenes().LoadedScenes()));
    state.Set("errors", Log::ErrorCount());
    if (Json player = DescribePlayer(); !player.IsNull())
        state.Set("player", std::move(player));
    if (Json camera = DescribeCamera(); !camera.IsNull())
        state.Set("camera", std::move(camera));
    state.Set("mission", DescribeMission());
    state.Set("enemies", DescribeEnemies());
    if (const Handle<CurrencyManagerSO> currency = CurrencyManagerSO::Existing())
        state.Set("stars", currency->GetCurrentStars());
    state.Set("skills", DescribeSkills());
    if (const Handle<MenuBase> top = Menus().Top())
        state.Set("menu", top->ClassName());
    state.Set("texts", ToJson(ScreenReader::Texts()));
    state.Set("buttons", ToJson(ScreenReader::Buttons()));
    return state;
}

} // namespace varnel
