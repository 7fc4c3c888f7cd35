/*
 * Builds a run of cutscenes and hands it to the cutscene player. StartStep creates all of them
 * first and only then holds the player, fills the list and plays, with OnFinished leading back to
 * CompleteStep. Finishing, cancelling and failing to start all go through Release and then show
 * the HUD. A failed start also sets _failedToStart, which makes UpdateStep end the step.
 */
#include "Scripts/MissionSystem/Steps/CutsceneSequenceMissionStep.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/MissionSystem/Cutscenes/CustomCutsceneSequencePlayer.h"
#include "Scripts/MissionSystem/Steps/GameplayHUD.h"
#include "Scripts/Player/States/CinematicsState.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(CutsceneSequenceMissionStep)

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr float kFadeInSeconds = 0.25f;

} // namespace

bool CutsceneSequenceMissionStep::StartStep() {
    MissionStep::StartStep();
    _failedToStart = false;
    HideGameplayHUD();
    if (CutsceneDataList.empty()) {
        Abandon("No cutscenes assigned");
        return false;
    }
    // CreateCutscenes has already called Abandon when it returns false.
    if (!CreateCutscenes())
        return false;
    const Handle<CustomCutsceneSequencePlayer> player = CustomCutsceneSequencePlayer::FindOrCreate();
    if (!player) {
        Abandon("No cutscene player");
        return false;
    }
    SetupPlayerCutsceneState(true);
    // Remembers that the enter event was sent, so Release sends the matching complete event, and
    // sends none after a start that failed earlier.
    _hasHeldPlayer = true;
    ScreenFade::Instance().FadeOut({}, kFadeInSeconds);
    player->Owner().SetPosition(Location);
    player->cutscenes.clear();
    // Each object has a Timeline here, as CreateCutscenes gives up on a template without one.
    for (const Handle<SceneObject>& cutscene : _created)
        player->cutscenes.push_back(cutscene->GetComponent<Timeline>());
    player->CurrentCutsceneMusic = Music;
    player->OnFinished.Unsubscribe(this, &CutsceneSequenceMissionStep::OnCutsceneSequenceCompleted);
    // Subscribed before Play, so an end reported straight away is not missed.
    player->OnFinished.Subscribe(this, &CutsceneSequenceMissionStep::OnCutsceneSequenceCompleted);
    player->Play();
    return true;
}

// One bad entry gives up the whole step: if the third of three ids is unknown, the two cutscenes
// already made are destroyed.
bool CutsceneSequenceMissionStep::CreateCutscenes() {
    const Quat stepRotation = Euler(Rotation);
    for (const CutsceneMissionStepData& entry : CutsceneDataList) {
        const std::string& id = entry.CutsceneAssetRef.ID();
        if (id.empty()) {
            Abandon("Invalid cutscene asset reference in cutscenes list");
            return false;
        }
        const CutsceneAsset* record = GameAssetDatabase::Instance().GetCutsceneAsset(id);
        if (!record || !record->CutsceneTemplate()) {
            Abandon(fmt::format("Cutscene asset '{}' not found or has no template", id));
            return false;
        }
        SceneObject& cutscene = Instantiate(*record->CutsceneTemplate());
        // Listed before the Timeline check, so Abandon destroys this object too.
        _created.emplace_back(cutscene);
        if (!cutscene.GetComponent<Timeline>()) {
            Abandon(fmt::format("Cutscene asset '{}' has no cutscene on its template", id));
            return false;
        }
        if (entry.OverridePosition)
            cutscene.SetPositionAndRotation(entry.Position, Euler(entry.Rotation));
        else
            cutscene.SetPositionAndRotation(Location, stepRotation);
    }
    return true;
}

/// A start that cannot go on: nothing it made stays, the HUD comes back and the step ends on its first frame.
void CutsceneSequenceMissionStep::Abandon(std::string_view why) {
    Log::Error("CutsceneSequenceMissionStep: {}", why);
    Release();
    ShowGameplayHUD();
    _failedToStart = true;
}

void CutsceneSequenceMissionStep::UpdateStep() {
    // Abandon has already released everything and shown the HUD, so the base completion is called
    // directly instead of this class's own.
    if (_failedToStart)
        MissionStep::CompleteStep();
}

void CutsceneSequenceMissionStep::OnCutsceneSequenceCompleted() {
    CompleteStep();
}

bool CutsceneSequenceMissionStep::CompleteStep() {
    Release();
    ShowGameplayHUD();
    return MissionStep::CompleteStep();
}

void CutsceneSequenceMissionStep::CancelStep() {
    Release();
    ShowGameplayHUD();
}

/// Gives the player back, stops the cutscene player and destroys every cutscene this step made.
void CutsceneSequenceMissionStep::Release() {
    // The flag is cleared as it is read, so a second Release sends no second event.
    if (std::exchange(_hasHeldPlayer, false))
        SetupPlayerCutsceneState(false);
    if (const Handle<CustomCutsceneSequencePlayer> player = CustomCutsceneSequencePlayer::Instance()) {
        // Unsubscribing comes before the stop, so a finish raised while stopping could not enter
        // CompleteStep again. The list is cleared before the objects that own its timelines are
        // destroyed.
        player->OnFinished.Unsubscribe(this, &CutsceneSequenceMissionStep::OnCutsceneSequenceCompleted);
        player->StopAndRestore();
        player->cutscenes.clear();
    }
    for (const Handle<SceneObject>& cutscene : std::exchange(_created, {}))
        if (cutscene)
            cutscene->Destroy();
}

void CutsceneSequenceMissionStep::SetupPlayerCutsceneState(bool isEntering) {
    const Handle<SceneObject> player = Scenes().FindWithTag(kPlayerTag);
    if (!player)
        return;
    const Handle<GraphOwner> graph = player->GetComponent<GraphOwner>();
    if (!graph)
        return;
    if (isEntering)
        graph->SendEvent(std::string(CinematicsState::kEnterEvent));
    else
        graph->SendEvent(std::string(CinematicsState::kCompleteEvent));
}

} // namespace varnel
