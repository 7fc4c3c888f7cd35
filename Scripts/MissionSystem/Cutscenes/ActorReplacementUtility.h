#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Assets/AssetReferences.h"

namespace varnel {

/// Swaps actors of the loaded cutscenes for character models of the asset database, and puts them back. The replaced
/// actor is kept, inactive, under its object name; the replacement is a new object under the same parent, owned by
/// the scene. Replacing an actor again (or its replacement) swaps the model and still restores the first original.
/// Every failure is logged and answered with an absent, false or zero result.
class ActorReplacementUtility : public Component {
public:
    struct ActorReplacementData {
        Handle<SceneObject> actorToReplace;
        CharacterAssetReference assetReference;
        bool enabled = true;

        VARNEL_RECORD(ActorReplacementData, actorToReplace, assetReference, enabled)
    };
    using Replacements = std::vector<std::pair<Handle<SceneObject>, Handle<SceneObject>>>;

    /// The replacement takes the actor's position, rotation and local scale.
    bool preserveTransform = true;
    /// The replacement takes the actor's name; otherwise it is named old name + "_" + asset id.
    bool preserveName = true;
    /// Cutscene actor groups that played the actor play the replacement.
    bool autoUpdateCutsceneReferences = true;
    std::vector<ActorReplacementData> batchReplacements;

    /// The replacement, or absent.
    Handle<SceneObject> ReplaceActor(Handle<SceneObject> actor, std::string_view assetId);
    /// Each pair through ReplaceActor; only the successes are answered, actor with replacement.
    Replacements ReplaceMultipleActors(const std::vector<std::pair<Handle<SceneObject>, std::string>>& actors);
    /// The enabled entries of batchReplacements that name an actor and an asset.
    Replacements ExecuteBatchReplacements();

    /// The replacement gives way to the original, which takes the replacement's place. False when the name is not
    /// replaced or either object is gone.
    bool RestoreOriginalActor(const std::string& actorName);
    /// How many were restored.
    int RestoreAllOriginalActors();

    [[nodiscard]] std::vector<std::string> GetReplacedActorNames() const;
    [[nodiscard]] Handle<SceneObject> GetReplacementActor(const std::string& actorName) const;
    [[nodiscard]] Handle<SceneObject> GetOriginalActor(const std::string& actorName) const;
    /// Forgets every replacement without touching the objects.
    void ClearActorReplacementTracking();

private:
    /// The name an actor is tracked under: its own, or the original's when it is a replacement.
    [[nodiscard]] std::string TrackedName(const SceneObject& actor) const;
    static void Repoint(const Handle<SceneObject>& from, const Handle<SceneObject>& to);

    OrderedMap<std::string, Handle<SceneObject>> replacedActors;
    OrderedMap<std::string, Handle<SceneObject>> originalActors;

    VARNEL_CLASS(ActorReplacementUtility, Component, preserveTransform, preserveName, autoUpdateCutsceneReferences,
                 batchReplacements, RestoreAllOriginalActors, ClearActorReplacementTracking)
};

} // namespace varnel
