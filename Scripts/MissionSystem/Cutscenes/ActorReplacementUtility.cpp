/*
 * Swaps actors in the scene for instances of character assets and can put the originals back. Two
 * maps share the actor's original name as key: one holds the current replacement, the other the
 * original, which is switched off and not destroyed. ReplaceActor fills both maps and
 * RestoreOriginalActor empties them again, while the batch and restore-all methods build on these
 * two. When autoUpdateCutsceneReferences is set, both directions also redirect the timelines'
 * actor groups to the object that takes over.
 */
#include "Scripts/MissionSystem/Cutscenes/ActorReplacementUtility.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Sequencer/Timeline.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"

namespace varnel {

VARNEL_REGISTER(ActorReplacementUtility)

namespace {

constexpr std::string_view kPrefix = "[ActorReplacementUtility] ";

/// Puts `object` where `from` stands, in its parent.
void TakePlace(SceneObject& object, const SceneObject& from, bool withTransform) {
    // The parent has to be set first, because the copied transform is local to it. Without
    // withTransform the object keeps its own place in the world.
    object.SetParent(from.Parent(), true);
    if (withTransform)
        object.SetLocalTransform(from.LocalTransform());
}

} // namespace

// Leads a replacement back to the name it is tracked under. If "Guard" was replaced by "Guard_a",
// passing "Guard_a" gives "Guard", so a further replacement updates the same entry.
std::string ActorReplacementUtility::TrackedName(const SceneObject& actor) const {
    for (const auto& [name, replacement] : replacedActors)
        if (replacement && replacement->Id() == actor.Id())
            return name;
    return actor.Name();
}

Handle<SceneObject> ActorReplacementUtility::ReplaceActor(Handle<SceneObject> actor, std::string_view assetId) {
    if (!actor || assetId.empty()) {
        Log::Error("{}Invalid parameters", kPrefix);
        return nullptr;
    }
    // The asset is checked before anything is changed, so a failed call leaves the scene and both
    // maps as they were.
    const CharacterAsset* record = GameAssetDatabase::Instance().GetCharacterAsset(assetId);
    if (!record || !record->Template()) {
        Log::Error("{}Asset '{}' not found", kPrefix, assetId);
        return nullptr;
    }
    const std::string name = TrackedName(*actor);
    // A second replacement swaps out the first one: the original stays the one to restore.
    const Handle<SceneObject> previous = replacedActors.Contains(name) ? replacedActors[name] : nullptr;
    // An original already on record is kept; it is overwritten only when its handle no longer
    // leads to an object.
    if (!originalActors.Contains(name) || !originalActors[name])
        originalActors[name] = actor;

    SceneObject& replacement = Instantiate(*record->Template());
    // The suffix is added to the tracked name, so it does not pile up: replacing "Guard" with "a"
    // and then "b" gives "Guard_b", not "Guard_a_b".
    replacement.SetName(preserveName ? name : fmt::format("{}_{}", name, assetId));
    TakePlace(replacement, *actor, preserveTransform);
    replacedActors[name] = &replacement;
    if (autoUpdateCutsceneReferences) {
        Repoint(actor, &replacement);
        // A caller may pass the original again while the timelines already point to the earlier
        // replacement, so that one is redirected as well.
        if (previous)
            Repoint(previous, &replacement);
    }
    actor->SetActive(false);
    // The earlier replacement is destroyed after its references have moved on. It is spared when
    // it is itself recorded as the original, which happens if the first original was gone and this
    // replacement was passed in as the actor.
    if (previous && previous->Id() != originalActors[name]->Id())
        previous->Destroy();
    Log::Info("{}Replaced '{}' with '{}'", kPrefix, name, assetId);
    return &replacement;
}

ActorReplacementUtility::Replacements
ActorReplacementUtility::ReplaceMultipleActors(const std::vector<std::pair<Handle<SceneObject>, std::string>>& actors) {
    Replacements replaced;
    // A failed replacement is left out and the rest go on, so the result can be shorter than the
    // input.
    for (const auto& [actor, assetId] : actors)
        if (const Handle<SceneObject> replacement = ReplaceActor(actor, assetId))
            replaced.emplace_back(actor, replacement);
    return replaced;
}

ActorReplacementUtility::Replacements ActorReplacementUtility::ExecuteBatchReplacements() {
    std::vector<std::pair<Handle<SceneObject>, std::string>> actors;
    for (const ActorReplacementData& entry : batchReplacements)
        if (entry.enabled && entry.actorToReplace && !entry.assetReference.ID().empty())
            actors.emplace_back(entry.actorToReplace, entry.assetReference.ID());
    Replacements replaced = ReplaceMultipleActors(actors);
    Log::Info("{}Batch replacement completed. {} actors replaced.", kPrefix, replaced.size());
    return replaced;
}

bool ActorReplacementUtility::RestoreOriginalActor(const std::string& actorName) {
    if (!replacedActors.Contains(actorName) || !originalActors.Contains(actorName)) {
        Log::Warning("{}No replacement found for '{}'", kPrefix, actorName);
        return false;
    }
    const Handle<SceneObject> replacement = replacedActors[actorName];
    const Handle<SceneObject> original = originalActors[actorName];
    // If either object is gone, nothing is changed and both map entries stay.
    if (!replacement || !original) {
        Log::Error("{}Invalid actor references for '{}'", kPrefix, actorName);
        return false;
    }
    // References are moved while the replacement still exists, since Repoint finds the groups by
    // its id.
    if (autoUpdateCutsceneReferences)
        Repoint(replacement, original);
    // The original takes the place where the replacement stands now, whatever preserveTransform
    // says, so movement made in the meantime is carried over.
    TakePlace(*original, *replacement, true);
    replacement->Destroy();
    original->SetActive(true);
    replacedActors.Remove(actorName);
    originalActors.Remove(actorName);
    Log::Info("{}Restored original actor '{}'", kPrefix, actorName);
    return true;
}

int ActorReplacementUtility::RestoreAllOriginalActors() {
    // The names are copied first because each successful restore removes its entry from the map
    // that would otherwise be walked.
    const std::vector<std::string> names = GetReplacedActorNames();
    const auto restored =
        std::ranges::count_if(names, [&](const std::string& name) { return RestoreOriginalActor(name); });
    Log::Info("{}Restored {} out of {} actors", kPrefix, restored, names.size());
    return static_cast<int>(restored);
}

std::vector<std::string> ActorReplacementUtility::GetReplacedActorNames() const {
    std::vector<std::string> names;
    for (const auto& entry : replacedActors)
        names.push_back(entry.first);
    return names;
}

Handle<SceneObject> ActorReplacementUtility::GetReplacementActor(const std::string& actorName) const {
    // Find is used so that asking for an unknown name does not add an entry; the answer is then an
    // empty handle.
    const Handle<SceneObject>* found = replacedActors.Find(actorName);
    return found ? *found : nullptr;
}

Handle<SceneObject> ActorReplacementUtility::GetOriginalActor(const std::string& actorName) const {
    const Handle<SceneObject>* found = originalActors.Find(actorName);
    return found ? *found : nullptr;
}

// Forgets the pairs without touching the scene: replacements stay, originals stay switched off,
// and the restore methods no longer find them.
void ActorReplacementUtility::ClearActorReplacementTracking() {
    replacedActors = {};
    originalActors = {};
    Log::Info("{}Cleared tracking", kPrefix);
}

// Goes through the timelines in the loaded scenes and compares actors by id. Groups whose actor is
// empty are passed over, and several groups can be redirected in one call.
void ActorReplacementUtility::Repoint(const Handle<SceneObject>& from, const Handle<SceneObject>& to) {
    for (const Handle<Timeline>& cutscene : Scenes().FindComponents<Timeline>())
        for (ActorGroup& group : cutscene->groups)
            if (group.actor && from && group.actor->Id() == from->Id()) {
                group.actor = to;
                Log::Info("{}Updated Cutscene '{}' actor group '{}'", kPrefix, cutscene->Owner().Name(), group.name);
            }
}

} // namespace varnel
