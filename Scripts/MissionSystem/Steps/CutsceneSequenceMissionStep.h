#pragma once

#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

class SceneObject;
class Timeline;

/// Plays authored cutscenes one after the other: hides the HUD, makes the cutscenes from the asset database, holds
/// the player in its cinematics state and hands the list to the cutscene player; when the last has played it removes
/// them, gives the player back and completes. A step that cannot start (no entries, a bad entry, no player for the
/// cutscenes) logs why, removes what it made, shows the HUD again and completes on its first frame.
class CutsceneSequenceMissionStep : public MissionStep {
public:
    struct CutsceneMissionStepData {
        CutsceneAssetReference CutsceneAssetRef;
        /// Place this cutscene at its own Position and Rotation instead of the step's.
        bool OverridePosition = false;
        Vec3 Position{0, 0, 0};
        /// Euler degrees.
        Vec3 Rotation{0, 0, 0};

        VARNEL_RECORD(CutsceneMissionStepData, CutsceneAssetRef, OverridePosition, Position, Rotation)
    };

    std::vector<CutsceneMissionStepData> CutsceneDataList;
    /// Where the cutscene player goes, and every cutscene without its own placement.
    Vec3 Location{0, 0, 0};
    /// Euler degrees.
    Vec3 Rotation{0, 0, 0};
    /// Played for the whole sequence; may be empty.
    AudioAssetReference Music;

    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    /// Sends the player's state graph into ("OnCinematicsEvent") or out of ("OnCinematicsCompleteEvent") its
    /// cinematics state.
    static void SetupPlayerCutsceneState(bool isEntering);
    void OnCutsceneSequenceCompleted();

    /// The cutscenes this step made and has not yet removed.
    [[nodiscard]] std::span<const Handle<SceneObject>> Cutscenes() const { return _created; }

private:
    bool CreateCutscenes();
    void Abandon(std::string_view why);
    void Release();

    std::vector<Handle<SceneObject>> _created;
    bool _hasHeldPlayer = false;
    bool _failedToStart = false;

    VARNEL_CLASS(CutsceneSequenceMissionStep, MissionStep, CutsceneDataList, Location, Rotation, Music)
};

} // namespace varnel
