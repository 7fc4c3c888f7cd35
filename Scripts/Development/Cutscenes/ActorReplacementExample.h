#pragma once

#include "Scripts/MissionSystem/Cutscenes/ActorReplacementUtility.h"

namespace varnel {

/// One actor of the example's own list and the character it is meant to become.
struct ActorReplacementPair {
    Handle<SceneObject> actor;
    std::string assetId;
    bool enabled = true;

    VARNEL_RECORD(ActorReplacementPair, actor, assetId, enabled)
};

/// Drives the replacement utility of its object by hand, one operation at a time, and says in the log what came of
/// each. The utility is taken from the object, or added to it, as the example wakes. The example's own batch list is
/// only checked by ValidateSetup; the batch that is run is the utility's.
class ActorReplacementExample : public Component {
public:
    std::vector<Handle<SceneObject>> actorsToReplace;
    /// Paired with actorsToReplace index by index.
    std::vector<std::string> replacementAssetIds;
    std::vector<ActorReplacementPair> batchReplacements;
    std::string runtimeAssetId = "player";
    Handle<SceneObject> runtimeActor;

    /// The first actor becomes the first asset.
    void ExampleReplaceSingleActor();
    /// Actors and assets paired up to the shorter list, skipping an absent actor or an empty id.
    void ExampleReplaceMultipleActors();
    void ExampleExecuteBatchReplacements();
    void ExampleRuntimeReplacement();
    void ExampleRestoreAllActors();
    /// Restores the first actor of the list by its name.
    void ExampleRestoreSpecificActor();
    /// Appends an enabled, empty pair to the example's own list.
    void AddActorAssetPair();
    void ClearBatchReplacements();
    /// Logs every replaced name with its replacement and original.
    void ShowReplacementStatus();
    /// Logs each gap in the example's fields as an error, or that there is none.
    void ValidateSetup() const;

private:
    void Awake() override { std::ignore = Utility(); }
    ActorReplacementUtility& Utility();

    Handle<ActorReplacementUtility> replacementUtility;

    VARNEL_CLASS(ActorReplacementExample, Component, actorsToReplace, replacementAssetIds, batchReplacements,
                 runtimeAssetId, runtimeActor, replacementUtility, ExampleReplaceSingleActor,
                 ExampleReplaceMultipleActors, ExampleExecuteBatchReplacements, ExampleRuntimeReplacement,
                 ExampleRestoreAllActors, ExampleRestoreSpecificActor, AddActorAssetPair, ClearBatchReplacements,
                 ShowReplacementStatus, ValidateSetup)
};

} // namespace varnel
