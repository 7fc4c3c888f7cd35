/*
 * Drives a mission as a small state machine around currentMissionIndex. ProcessNextMission moves
 * the index on and starts what stands there, Update polls the started steps, and once they are
 * done BeginTransition leads back to ProcessNextMission, directly or by way of a fade and an ad.
 * m_processingMissionTransition keeps Update idle while a fade or an ad is pending, and _hasEnded
 * stops late continuations. Initialize must come first, as the clone it makes owns the steps that
 * m_activeMissions merely points to. EndMission cleans up and destroys the object, and OnDestroy
 * then gives back what Initialize changed.
 */
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Sequencer/SequencePlayer.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Core/Assets/AssetRecords.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/Environment/DayNight/DayNightSettings.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/MissionSystem/Cutscenes/CustomCutsceneSequencePlayer.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/MissionSystem/Steps/ParallelMarkers.h"
#include "Scripts/Player/Character/Player.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Scripts/UI/HUD/ChecklistSideUI.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {
namespace {

AdBase* Interstitial() {
    const Handle<AppLovinMaxController> ads = AppLovinMaxController::Instance();
    return ads ? ads->Interstitial() : nullptr;
}

bool AdsAreOff() {
    const Handle<AppLovinMaxController> ads = AppLovinMaxController::Instance();
    return ads && ads->NoAds();
}

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kDayNightSetting = "DayNight_Setting";
constexpr std::string_view kDefaultDayNightSetting = "Day";

struct RunnerRegistry {
    Handle<MissionSequenceRunner> instance;
    float lastMissionTime = 0;
};

RunnerRegistry& Registry() {
    return Service<RunnerRegistry>();
}

/// Whoever had noticed the player forgets it: patrols walk their rings again and watchers may notice the player
/// afresh, whether the player was fighting the mission's enemies or the street's.
void DropTheAlarm() {
    if (const Handle<BoolVariable> detected = ScriptableVariableHolder::Instance().IsPlayerDetected)
        detected->SetValue(false);
}

// A null step yields false, since dynamic_cast of a null pointer is null; StartBlockOrStep relies
// on this for empty entries in the sequence.
bool IsParallelStart(const MissionStep* step) {
    return dynamic_cast<const StartParallelMissionStep*>(step) != nullptr;
}

bool IsParallelEnd(const MissionStep* step) {
    return dynamic_cast<const EndParallelMissionStep*>(step) != nullptr;
}

} // namespace

VARNEL_REGISTER(MissionSequenceRunner)

Handle<MissionSequenceRunner> MissionSequenceRunner::Instance() {
    return Registry().instance;
}

float MissionSequenceRunner::LastMissionTime() {
    return Registry().lastMissionTime;
}

// Setting up

void MissionSequenceRunner::Initialize(const MissionSequence& sequence) {
    const Handle<MissionSequenceRunner> live = Instance();
    // A refused runner leaves before it is registered or has a clone. Its m_startedSequence stays
    // null, which stops Update and ProcessNextMission at their first check.
    if (live && live.Id() != Id()) {
        Log::Error("Multiple MissionSequenceRunner found!");
        return;
    }
    Registry().instance = this;
    // Must precede PlayMissionMusic, which replaces the clip and volume that RestoreMusic later
    // brings back.
    CacheMusic();
    PlayMissionMusic();
    SequencePlayer::OnAnyLetterboxProgress().Subscribe(this, &MissionSequenceRunner::OnLetterboxGUI);
    SetMissionTimeOfDay(sequence.TimeOfDay);
    // Steps keep their progress in themselves, so they run on a copy and the authored sequence
    // stays as it was.
    m_startedSequence = sequence.Clone();
    // ProcessNextMission increments before it reads, so -1 makes step 0 the first one.
    currentMissionIndex = -1;
    // Holds Update back while the opening fade and ad are pending; ProcessNextMission clears it.
    m_processingMissionTransition = true;
    InitializeExpGainTracking();
    if (m_startedSequence->IsFreeRoam)
        ProcessNextMission();
    else
        OpenCampaignMission();
}

void MissionSequenceRunner::CacheMusic() {
    const Handle<AudioManager> audio = AudioManager::Existing();
    const Handle<AudioSource> channel = audio ? audio->BGMSource() : nullptr;
    if (!channel)
        return;
    m_cachedBGMClip = channel->Clip();
    m_cachedBGMVolume = channel->volume;
    Log::Info("Cached BGM: {} at volume {}", m_cachedBGMClip ? m_cachedBGMClip->Name() : "none", m_cachedBGMVolume);
}

void MissionSequenceRunner::PlayMissionMusic() const {
    const AudioAsset* music = _audioAssetRef.ID().empty() ? nullptr : _audioAssetRef.Asset();
    const Handle<AudioManager> audio = AudioManager::Existing();
    if (music && audio)
        audio->PlayBGM(music->AudioClip(), music->DefaultVolume());
}

void MissionSequenceRunner::SetMissionTimeOfDay(TimeOfDay phase) {
    m_dayNightManager = Scenes().FindComponent<DayNightManager>();
    if (!m_dayNightManager) {
        Log::Warning("DayNightManager not found in scene. Time of day functionality will not work.");
        return;
    }
    m_dayNightManager->SetTimeOfDay(phase);
    Log::Info("Mission time of day set to: {}", phase);
}

void MissionSequenceRunner::OpenCampaignMission() {
    // The fade can finish after the runner has been destroyed or has ended, so the callback tests
    // both before it touches the runner.
    const Handle<MissionSequenceRunner> self = this;
    ScreenFade::Instance().FadeToBlack(
        [self](bool) {
            if (self && !self->_hasEnded)
                self->OfferInterstitial();
        },
        std::nullopt, true);
}

void MissionSequenceRunner::OnLetterboxGUI(float completion) {
    // The bars only ever bring the picture in: a step that faded in quicker than they came is not darkened again,
    // and once the cutscenes have ended the step after them owns the screen.
    const Handle<CustomCutsceneSequencePlayer> player = CustomCutsceneSequencePlayer::Instance();
    if (!player || !player->IsPlaying())
        return;
    ScreenFade& fade = ScreenFade::Instance();
    // The bars report every frame; a fade under way wins, and one line per step says so.
    if (fade.IsFading()) {
        // The stored index is the memory: the first skip during step 2 stores 2 and logs, later
        // skips find 2 there and stay quiet, and a skip during step 3 logs again.
        if (std::exchange(m_fadeSkippedAtIndex, currentMissionIndex) != currentMissionIndex)
            Log::Warning("Fade is running, skipping");
        return;
    }
    // Taking the lower value means that the alpha can only fall. At a completion of 0.25, an alpha
    // of 1 drops to 0.75, while an alpha already at 0.4 stays there.
    fade.SetAlpha(std::min(fade.Alpha(), 1 - completion));
}

// Advancing

void MissionSequenceRunner::ProcessNextMission() {
    if (_hasEnded || !m_startedSequence)
        return;
    m_processingMissionTransition = false;
    ++currentMissionIndex;
    // Past the last step the mission has succeeded: with three steps the index goes from 2 to 3,
    // which is no valid position.
    if (currentMissionIndex >= static_cast<int>(m_startedSequence->Missions().size()))
        return EndMission(true);
    StartBlockOrStep();
}

// In [A, Start, B, C, End, D], reaching index 1 finds End at 4, collects B and C and moves the
// index to 5, so D starts with them and Update waits for all three. In [A, Start, B, C, End]
// nothing follows, so the index rests on End at 4, which is started apart from the polled steps.
void MissionSequenceRunner::StartBlockOrStep() {
    auto& steps = m_startedSequence->Missions();
    std::vector<MissionStep*> starting;
    MissionStep* closingMarker = nullptr;
    if (IsParallelStart(steps[currentMissionIndex].get())) {
        const auto end = std::find_if(steps.begin() + currentMissionIndex + 1, steps.end(),
                                      [](const auto& step) { return IsParallelEnd(step.get()); });
        if (end != steps.end()) {
            // The first end marker closes the block. Start markers nested inside it and empty
            // entries are skipped.
            for (auto block = steps.begin() + currentMissionIndex + 1; block != end; ++block)
                if (*block && !IsParallelStart(block->get()))
                    starting.push_back(block->get());
            currentMissionIndex = static_cast<int>(end - steps.begin()) + 1;
            // A block that closes the sequence waits for its steps: the end marker stands as the step after it.
            if (currentMissionIndex >= static_cast<int>(steps.size())) {
                currentMissionIndex = static_cast<int>(end - steps.begin());
                closingMarker = end->get();
            }
        }
    }
    // An empty entry starts nothing. Update then sees neither an active step nor a current one,
    // and moves on without a fade.
    if (!closingMarker)
        if (MissionStep* step = steps[currentMissionIndex].get())
            starting.push_back(step);
    // The camera is ready before the steps start, so that a scene may use it from its first frame.
    UpdateDialogueCamera(starting);
    for (MissionStep* step : starting)
        StartStep(*step);
    // Started last and not added to m_activeMissions; Update reads its completion through
    // currentMissionIndex instead.
    if (closingMarker)
        closingMarker->StartStep();
}

void MissionSequenceRunner::StartStep(MissionStep& step) {
    step.StartStep();
    // Added before UpdateMissionInfo, which counts the active steps to choose between a single
    // text and a list.
    m_activeMissions.push_back(&step);
    ShowStepMarkers(step);
    UpdateMissionInfo(step.StepInfo());
}

void MissionSequenceRunner::ShowStepMarkers(const MissionStep& step) const {
    if (!_missionLocationIndicator)
        return;
    const Handle<SceneObject> indicator = _missionLocationIndicator->Value();
    if (!indicator)
        return;
    const auto* goTo = dynamic_cast<const GoToLocationMissionStep*>(&step);
    indicator->SetActive(goTo != nullptr);
    if (goTo)
        indicator->SetPosition(goTo->Location);
}

void MissionSequenceRunner::UpdateDialogueCamera(std::span<MissionStep* const> startedSteps) const {
    const Handle<TransformVariable> variable = ScriptableVariableHolder::Instance().DialogueCameraVariable;
    const Handle<SceneObject> camera = variable ? variable->Value() : nullptr;
    if (!camera)
        return;
    camera->SetActive(
        std::ranges::any_of(startedSteps, [](const MissionStep* step) { return step->UsesDialogueCamera(); }));
}

void MissionSequenceRunner::UpdateMissionInfo(std::string_view info) {
    const Handle<GameSideUI> banner = _infoUI ? _infoUI->ComponentOf<GameSideUI>() : nullptr;
    if (!banner)
        return;
    // StartStep calls this for each step it starts, so in a block of two the first call shows the
    // plain text and the second replaces it with the list.
    if (m_activeMissions.size() < 2)
        return banner->SetText(info);
    std::string listing = "Parallel missions:\n";
    for (const MissionStep* step : m_activeMissions)
        listing += "• " + step->StepInfo() + "\n";
    banner->SetText(listing);
}

// Every frame

void MissionSequenceRunner::Update() {
    if (_hasEnded || m_processingMissionTransition || !m_startedSequence || currentMissionIndex < 0 ||
        currentMissionIndex >= static_cast<int>(m_startedSequence->Missions().size()))
        return;
    PollActiveSteps();
    const MissionStep* current = m_startedSequence->Missions()[currentMissionIndex].get();
    // Both halves are needed. Steps of a block may outlast the current step, and an end marker
    // that closes the sequence is current without being in the active list.
    if (m_activeMissions.empty() && (!current || current->IsStepComplete()))
        BeginTransition(current);
    if (!m_activeMissions.empty())
        if (const Handle<GameManager> gameManager = GameManager::Instance())
            gameManager->SetLabel("elapsedTime",
                                  fmt::format("elapsedTime: {}", m_activeMissions.front()->ElapsedTime()), "mission");
}

void MissionSequenceRunner::PollActiveSteps() {
    // A step may end the mission from its update, which empties the list: iterate over a copy.
    const std::vector<MissionStep*> active = m_activeMissions;
    for (MissionStep* step : active) {
        if (_hasEnded)
            return;
        if (!step->IsStepComplete())
            step->UpdateStep();
    }
    std::erase_if(m_activeMissions, [](const MissionStep* step) { return step->IsStepComplete(); });
}

void MissionSequenceRunner::BeginTransition(const MissionStep* finished) {
    // Set before anything else, so that Update cannot begin the same transition again during the
    // fade.
    m_processingMissionTransition = true;
    const bool isLast = currentMissionIndex + 1 >= static_cast<int>(m_startedSequence->Missions().size());
    if (isLast || !finished || finished->HandsOverDirectly())
        return ProcessNextMission();
    FadeThen(AdsAreOff() ? &MissionSequenceRunner::ProcessNextMission : &MissionSequenceRunner::OfferInterstitial);
}

void MissionSequenceRunner::FadeThen(void (MissionSequenceRunner::*next)()) {
    const Handle<MissionSequenceRunner> self = this;
    ScreenFade::Instance().FadeToBlack(
        [self, next](bool) {
            if (self && !self->_hasEnded)
                ((*self).*next)();
        },
        std::nullopt, true);
}

// The interstitial

void MissionSequenceRunner::OfferInterstitial() {
    // Either way the mission goes on through OnAdClosed: from the ad's own events once it is
    // showing, or from the waiting routine when no ad can be shown.
    if (!TryShowInterstitial())
        _adWait = StartRoutine(WaitForInterstitial());
}

bool MissionSequenceRunner::TryShowInterstitial() {
    AdBase* const interstitial = Interstitial();
    if (!interstitial || !interstitial->adLoaded)
        return false;
    AdBase& ad = *interstitial;
    // Subscribed before the ad shows, so that an ad that closes at once still continues the mission.
    UnsubscribeFromAd();
    ad.OnAdClosed.Subscribe(this, &MissionSequenceRunner::OnAdClosed);
    ad.OnAdFailedToShow.Subscribe(this, &MissionSequenceRunner::OnAdClosed);
    if (ad.ShowAd())
        return true;
    // After a refusal the caller carries the mission on, so the ad's events must no longer do it
    // as well.
    UnsubscribeFromAd();
    return false;
}

Routine MissionSequenceRunner::WaitForInterstitial() {
    float elapsed = 0;
    // Leaves the loop as soon as an ad is loaded. With frames of 0.25 seconds and no ad, elapsed
    // reaches the 1.0 of kAdTimeout after four passes.
    while (!(Interstitial() && Interstitial()->adLoaded) && elapsed < kAdTimeout) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Tried after a timeout too; elapsed only decides which warning is logged.
    if (TryShowInterstitial())
        co_return;
    if (elapsed >= kAdTimeout)
        Log::Warning("Interstitial ad timeout reached after {} seconds. No ads available, continuing without ad.",
                     kAdTimeout);
    else
        Log::Warning("Interstitial ad failed to show after loading. Continuing without ad.");
    OnAdClosed();
}

void MissionSequenceRunner::OnAdClosed() {
    // Unsubscribed first, so that one ad cannot advance the mission twice by raising both events.
    UnsubscribeFromAd();
    ProcessNextMission();
}

void MissionSequenceRunner::UnsubscribeFromAd() {
    if (AdBase* const ad = Interstitial()) {
        ad->OnAdClosed.Unsubscribe(this);
        ad->OnAdFailedToShow.Unsubscribe(this);
    }
}

// Ending

void MissionSequenceRunner::EndMission(bool isSuccess) {
    if (_hasEnded)
        return;
    if (isSuccess) {
        Log::Info("Mission sequence completed successfully!");
        // The result is worked out before CleanUpMission, which clears the experience data.
        ProduceResult();
    } else {
        Log::Info("Quitting mission sequence!");
        DropTheAlarm();
    }
    CleanUpMission();
    ScreenFade::Instance().FadeOut();
    // Leads to OnDestroy, which finds _hasEnded set and does not clean up a second time.
    Owner().Destroy();
}

void MissionSequenceRunner::ForceEndMissionSequence() {
    if (!m_startedSequence) {
        Log::Warning("No mission sequence is currently running!");
        return;
    }
    Log::Info("Force ending mission sequence!");
    EndMission(false);
}

Handle<MissionSequence> MissionSequenceRunner::GetMissionSequence(const std::string& campaignId, int missionId) {
    const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(campaignId);
    if (!campaign || missionId < 0 || missionId >= static_cast<int>(campaign->Missions.size())) {
        Log::Warning("Could not find mission sequence for campaign {}, mission {}", campaignId, missionId);
        return nullptr;
    }
    return campaign->Missions[missionId];
}

void MissionSequenceRunner::CleanUpMission() {
    // Set first, so that anything the steps call back while being cancelled finds the mission
    // over.
    _hasEnded = true;
    m_processingMissionTransition = true;
    _adWait.Stop();
    UnsubscribeFromAd();
    CancelActiveSteps();
    UpdateDialogueCamera({});
    ClearExpGainData();
    if (_missionLocationIndicator)
        if (const Handle<SceneObject> indicator = _missionLocationIndicator->Existing())
            indicator->SetActive(false);
    if (const Handle<GameSideUI> banner = _infoUI ? _infoUI->ComponentOf<GameSideUI>() : nullptr)
        banner->SetText("");
    if (const Handle<ChecklistSideUI> checklist = _checklistUI ? _checklistUI->ComponentOf<ChecklistSideUI>() : nullptr)
        checklist->Hide();
}

void MissionSequenceRunner::CancelActiveSteps() {
    const std::vector<MissionStep*> active = std::exchange(m_activeMissions, {});
    for (MissionStep* step : active)
        step->CancelStep();
}

void MissionSequenceRunner::OnDestroy() {
    // A runner refused by Initialize never registered itself. Its end must not touch the world or
    // the music of the runner that is live.
    if (Instance().Id() != Id())
        return;
    // The object can also be destroyed without EndMission; the active steps still have to be
    // cancelled then.
    if (!_hasEnded)
        CleanUpMission();
    if (const Handle<SceneObject> player = Scenes().FindWithTag(kPlayerTag))
        if (const Handle<Player> health = player->GetComponent<Player>())
            health->ResetHealth();
    SequencePlayer::OnAnyLetterboxProgress().Unsubscribe(this);
    Registry().lastMissionTime = Time::Now();
    RestoreTimeOfDay();
    StaticVariables::ClearExpGainsEvents();
    ClearExpGainData();
    // Comes after the steps were cancelled, since a cancelled cinematic step still looks up its
    // entities in the registry to give them back their parents.
    if (const Handle<EntityManager> registry = EntityManager::Existing())
        registry->ClearAllEntities(true);
    if (const Handle<EnemySpawnConfigSO> enemies = EnemySpawnConfigSO::Existing())
        enemies->ClearSpawnedEnemies();
    RestoreMusic();
    Registry().instance = nullptr;
}

void MissionSequenceRunner::RestoreTimeOfDay() const {
    if (!m_dayNightManager)
        return;
    // Returns to the phase in the stored preferences, not to the one in force before the mission.
    // If the setting names no phase, the mission's time of day stays.
    const std::string setting = Prefs().GetString(kDayNightSetting, kDefaultDayNightSetting);
    const std::optional<TimeOfDay> phase = ParseEnum<TimeOfDay>(setting);
    if (!phase) {
        Log::Error("Failed to revert time of day: {} names no time of day", setting);
        return;
    }
    m_dayNightManager->SetTimeOfDay(*phase);
    Log::Info("Time of day reverted to settings: {}", setting);
}

void MissionSequenceRunner::RestoreMusic() const {
    const Handle<AudioManager> audio = AudioManager::Existing();
    if (!m_cachedBGMClip || !audio)
        return;
    audio->PlayBGM(m_cachedBGMClip, m_cachedBGMVolume);
    Log::Info("Restored BGM: {} at volume {}", m_cachedBGMClip->Name(), m_cachedBGMVolume);
}

} // namespace varnel
