/*
 * Builds one JSON snapshot of the game and reads values back out of such a snapshot. DescribeGame
 * gathers the parts from small describers, which look their objects up afresh on each call and
 * keep nothing between calls. A part that does not exist at the moment is either left out or set
 * to null. The readers at the end turn both into an empty text or a zero vector, so callers can
 * ask for a value without checking first.
 */
#include "Tools/Drive/GameState.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Menu.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"
#include "Scripts/MissionSystem/Steps/TargetSteps.h"
#include "Scripts/Player/Combat/PlayerCombatManager.h"
#include "Scripts/Player/States/FSMHandler.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Menus/GameplayMenu.h"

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
    // Any link of this chain may be missing: the component, its current state or that state's
    // single clip. Each step passes the null on, so the answer is null instead of a failed access.
    const Handle<AnimationComponent> animation = player.GetComponentInChildren<AnimationComponent>();
    const Handle<AnimationState> playing = animation ? animation->CurrentState() : nullptr;
    const Handle<AnimationClip> clip = playing ? playing->Clip() : nullptr;
    return clip ? Json(clip->Name()) : Json();
}

Json DescribePlayer() {
    const Handle<SceneObject> player = Scenes().FindWithTag("Player");
    // The null answer makes DescribeGame leave the `player` key out altogether.
    if (!player)
        return {};
    Json description;
    // The state machine is looked up in the scenes and not on the player's object, unlike the body
    // and the health below.
    const Handle<FSMHandler> states = Scenes().FindComponent<FSMHandler>();
    const TypeInfo* state = states ? states->CurrentStateType() : nullptr;
    description.Set("state", state ? Json(state->Name()) : Json());
    description.Set("position", ToJson(player->Position()));
    description.Set("forward", ToJson(player->Forward()));
    const Handle<Rigidbody> body = player->GetComponent<Rigidbody>();
    // Without a body the velocity reads as zero, not null, so a reader cannot tell a missing body
    // from a player standing still.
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
    const Handle<CameraBrain> brain = camera->GetComponent<CameraBrain>();
    // No brain, or a brain without an active camera, gives a null `shot`; the position and forward
    // come from the camera object itself and are there either way.
    const Handle<VirtualCamera> shot = brain ? brain->ActiveCamera() : nullptr;
    description.Set("shot", shot ? Json(shot->Owner().Name()) : Json());
    return description;
}

/// Where a step sends the player, as its marker shows it: a place to reach, a character to catch or one to go up to.
/// Null for a step without a marker.
Json DescribeTarget(const MissionStep& step) {
    // Stays null until the first Set, which is how a step of another class, or a chase or meeting
    // whose marker is not there, comes out as null.
    Json target;
    if (const auto* place = dynamic_cast<const GoToLocationMissionStep*>(&step)) {
        target.Set("kind", "place");
        target.Set("position", ToJson(place->Location));
        target.Set("radius", place->Radius);
    } else if (const auto* chase = dynamic_cast<const ChaseMissionStep*>(&step); chase && chase->Marker()) {
        target.Set("kind", "chase");
        target.Set("position", ToJson(chase->Marker()->Position()));
        // `radius` comes from a different field for each kind, but readers find it under the same
        // key.
        target.Set("radius", chase->ChaseCompletionDistance);
    } else if (const auto* meet = dynamic_cast<const InteractMissionStep*>(&step); meet && meet->Marker()) {
        target.Set("kind", "interact");
        target.Set("position", ToJson(meet->Marker()->Position()));
        target.Set("radius", meet->InteractionRadius);
    }
    return target;
}

/// The running mission, its first active step and where that step leads, the markers of all its active steps and the
/// objectives of its checklist; null without one.
Json DescribeMission() {
    const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
    // A runner can exist with no sequence started, so both are asked before the name is read.
    if (!runner || !runner->StartedSequence())
        return {};
    Json description;
    description.Set("name", runner->StartedSequence()->Name());
    const auto steps = runner->ActiveMissions();
    // Between steps the list can be empty; `step` is then null while the mission still has its
    // name.
    description.Set("step", steps.empty() ? Json() : Json(steps.front()->ClassName()));
    Json target;
    Json::Array targets;
    for (const MissionStep* step : steps) {
        // Keeps the first goal found, which may belong to a later step than the one named in
        // `step`. With two active steps where only the second has a goal, `step` names the first
        // and `target` is the second's place.
        if (const std::optional<Vec3> goal = step->Target(); goal && target.IsNull())
            target = ToJson(*goal);
        // Steps without a marker add nothing, so `targets` can be shorter than the list of active
        // steps, and an index into it does not tell which step is meant.
        if (Json marked = DescribeTarget(*step); !marked.IsNull())
            targets.push_back(std::move(marked));
    }
    description.Set("target", std::move(target));
    description.Set("targets", std::move(targets));
    // The checklist beside the banner.
    Json::Array objectives;
    for (const ExpGain& objective : runner->PossibleExpGains()) {
        Json item;
        item.Set("text", objective.Description());
        item.Set("done", objective.IsCompleted());
        objectives.push_back(std::move(item));
    }
    description.Set("objectives", std::move(objectives));
    return description;
}

Json DescribeEnemies() {
    Json::Array enemies;
    // Health is reported and not filtered on, so a reader that looks for a living enemy must check
    // `health` itself.
    for (const Handle<Enemy>& enemy : Scenes().FindComponents<Enemy>()) {
        Json description;
        description.Set("position", ToJson(enemy->Owner().Position()));
        description.Set("health", enemy->CurrentHealth);
        description.Set("facing", ToJson(enemy->Owner().Forward()));
        // The stealth meter over its head: 1 is full.
        const Handle<EnemyInvestigation> meter = enemy->Owner().GetComponent<EnemyInvestigation>();
        // Null means the enemy has no meter at all, which differs from a meter that stands at 0.
        description.Set("meter", meter ? Json(meter->FillAmount()) : Json());
        enemies.push_back(std::move(description));
    }
    return enemies;
}

/// The names of the bought skills, in the order they were bought; empty before the skill manager has loaded.
Json DescribeSkills() {
    Json::Array names;
    // Both the manager and its list may be absent; the answer is then an empty array, never null.
    // Unset entries in the list are skipped.
    if (const Handle<SkillManagerSO> skills = SkillManagerSO::Existing(); skills && skills->UnlockedSkills)
        for (const auto& skill : skills->UnlockedSkills->Items())
            if (skill)
                names.emplace_back(skill->SkillName());
    return names;
}

/// Whether the enemies know where the player is: they all turn on the player, and the alarm has sounded.
bool IsPlayerDetected() {
    const Handle<ScriptableVariableHolder> shared = ScriptableVariableHolder::Existing();
    // Reads as undetected while the shared variables, or this one among them, do not exist.
    return shared && shared->IsPlayerDetected && shared->IsPlayerDetected->Value();
}

/// The enemy the lock-on marker stands over; null without one.
Json LockedEnemy() {
    const Handle<PlayerCombatManager> combat = PlayerCombatManager::Existing();
    const Handle<SceneObject> target = combat ? combat->CurrentTarget() : nullptr;
    return target ? ToJson(target->Position()) : Json();
}

bool IsHUDShown() {
    const Handle<GameplayMenu> hud = GameplayMenu::Instance();
    // Asks about the whole hierarchy, so a HUD whose parent is switched off counts as hidden.
    return hud && hud->Owner().IsActiveInHierarchy();
}

/// The music track heard now; null in silence.
Json PlayingMusic() {
    const Handle<AudioManager> audio = AudioManager::Existing();
    const Handle<AudioSource> channel = audio ? audio->BGMSource() : nullptr;
    // A muted channel counts as silence even while its track runs on.
    if (!channel || channel->mute || !channel->IsPlaying() || !channel->Clip())
        return {};
    return channel->Clip()->Name();
}

/// A text of the state, or an empty one where it holds none.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

} // namespace

// `player`, `camera`, `stars` and `menu` are missing when there is nothing to tell; `mission`,
// `lockedOn` and `music` are present but null.
Json DescribeGame(int errorsBefore) {
    Json state;
    state.Set("ok", true);
    state.Set("time", Time::RealNow());
    state.Set("timeScale", Time::Scale());
    state.Set("scenes", ToJson(Scenes().LoadedScenes()));
    // The log's count belongs to the process, so the start value is taken off: 3 errors before and
    // 5 now give 2.
    state.Set("errors", Log::ErrorCount() - errorsBefore);
    if (Json player = DescribePlayer(); !player.IsNull())
        state.Set("player", std::move(player));
    if (Json camera = DescribeCamera(); !camera.IsNull())
        state.Set("camera", std::move(camera));
    state.Set("mission", DescribeMission());
    state.Set("enemies", DescribeEnemies());
    state.Set("detected", IsPlayerDetected());
    state.Set("lockedOn", LockedEnemy());
    state.Set("hud", IsHUDShown());
    state.Set("music", PlayingMusic());
    if (const Handle<CurrencyManagerSO> currency = CurrencyManagerSO::Existing())
        state.Set("stars", currency->GetCurrentStars());
    state.Set("skills", DescribeSkills());
    if (const Handle<MenuBase> top = Menus().Top())
        state.Set("menu", top->ClassName());
    state.Set("texts", ToJson(ScreenReader::Texts()));
    // The driver's `click` finds its control through the same ScreenReader.
    state.Set("buttons", ToJson(ScreenReader::Buttons()));
    return state;
}

Vec3 VectorOf(const Json& value) {
    // A null, a missing value or an array that is too short gives the zero vector, which looks the
    // same as a real position at the origin. Items past the third are ignored.
    if (!value.IsArray() || value.AsArray().size() < 3)
        return {};
    const Json::Array& items = value.AsArray();
    const auto at = [&](std::size_t axis) { return static_cast<float>(items[axis].AsNumber()); };
    return {at(0), at(1), at(2)};
}

std::string MenuOf(const Json& state) {
    return TextOf(state["menu"]);
}

std::string MissionOf(const Json& state) {
    // With no mission running, `mission` is null and the lookup of `name` goes through that null;
    // TextOf then makes an empty text of it.
    return TextOf(state["mission"]["name"]);
}

std::string StepOf(const Json& state) {
    // Empty in two cases: no mission runs, or one runs with no step active. MissionOf tells them
    // apart.
    return TextOf(state["mission"]["step"]);
}

std::string PlayerStateOf(const Json& state) {
    return TextOf(state["player"]["state"]);
}

Vec3 PlayerPositionOf(const Json& state) {
    return VectorOf(state["player"]["position"]);
}

} // namespace varnel
