// The experience objectives and the result of a mission: the runner's side of them.
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/HUD/ChecklistSideUI.h"
#include "Scripts/UI/HUD/TextPopupUI.h"
#include "Scripts/UI/Menus/MissionCompleteMenu.h"
#include "Scripts/UI/Menus/MissionMenu.h"
#include "Scripts/UI/Overlays/NotificationManagerUI.h"

namespace varnel {
namespace {

// The screen is looked up at the moment of the call, because the save may answer after it has
// gone; then nothing is shown.
void RevealResult(int stars) {
    if (const Handle<MissionCompleteMenu> screen = MissionCompleteMenu::Instance())
        screen->ShowMissionComplete(stars);
}

} // namespace

// Clears first, so that results of an earlier run do not count. The objectives are copied from the
// sequence, so completing them leaves the mission's own list unmarked.
void MissionSequenceRunner::InitializeExpGainTracking() {
    ClearExpGainData();
    for (const ExpGain& objective : m_startedSequence->PossibleExpGains)
        m_possibleExpGains.emplace_back(objective);
    if (const Handle<ChecklistSideUI> checklist =
            _checklistUI ? _checklistUI->ComponentOf<ChecklistSideUI>() : nullptr) {
        std::vector<ICompletable*> rows;
        rows.reserve(m_possibleExpGains.size());
        // Addresses are taken only after the last objective has been added, as a growing list
        // could move its elements. The checklist and the subscriptions both point into this list.
        for (ExpGain& objective : m_possibleExpGains)
            rows.push_back(&objective);
        checklist->Setup(rows);
    }
    SubscribeToExpGainEvents();
}

void MissionSequenceRunner::SubscribeToExpGainEvents() {
    // The objectives are not moved again before the mission ends, and the subscriptions end with the runner.
    for (ExpGain& objective : m_possibleExpGains)
        StaticVariables::SubscribeToExpGain(this, objective.Action,
                                            [this, &objective] { TryPerformExpGain(objective); });
}

// Returns true only when the action is performed for the first time before the mission has ended.
// The insert both tests and records the action, so of two objectives with the same action only the
// first to arrive completes, and a repeated event earns nothing.
bool MissionSequenceRunner::TryPerformExpGain(ExpGain& expGain) {
    if (_hasEnded || !m_performedActions.insert(expGain.Action).second)
        return false;
    // Recorded before Complete raises its event, so a listener that adds up the performed
    // experience already finds this objective included.
    m_performedExpGains.push_back(&expGain);
    expGain.Complete();
    Log::Info("Exp gain performed: {} (+{})", expGain.Action, GetExpAmount(expGain.Action));
    ShowExpGainPopup(expGain);
    return true;
}

void MissionSequenceRunner::ShowExpGainPopup(const ExpGain& expGain) const {
    if (const Handle<TextPopupUI> popup = TextPopupUI::Existing())
        popup->ShowPopup(fmt::format("{}\n+{}", expGain.Action, GetExpAmount(expGain.Action)));
}

int MissionSequenceRunner::GetExpAmount(ExpGainAction action) const {
    // An action without a configured amount is worth 0 and logs a warning on each call, so the
    // totals go on without it.
    if (const int* amount = GameConfiguration::Instance().ExpGainAmounts.Find(action))
        return *amount;
    Log::Warning("No exp amount configured for action: {}", action);
    return 0;
}

int MissionSequenceRunner::CalculateTotalPossibleExp() const {
    int total = 0;
    for (const ExpGain& objective : m_possibleExpGains)
        total += GetExpAmount(objective.Action);
    return total;
}

int MissionSequenceRunner::CalculateTotalPerformedExp() const {
    int total = 0;
    for (const ExpGain* objective : m_performedExpGains)
        total += GetExpAmount(objective->Action);
    return total;
}

// Tests run from the highest threshold down, and reaching a threshold exactly is enough. With
// thresholds of 100, 200 and 300, an exp of 250 misses the first test, passes the second and gives
// 2 stars.
int MissionSequenceRunner::CalculateStars(int exp) const {
    if (exp >= _threeStarThreshold)
        return 3;
    if (exp >= _twoStarThreshold)
        return 2;
    return exp >= _oneStarThreshold ? 1 : 0;
}

// A mission that does not list CompleteMission among its objectives gets nothing here.
void MissionSequenceRunner::AutoCompleteMissionExpGain() {
    const auto found = std::ranges::find(m_possibleExpGains, ExpGainAction::CompleteMission, &ExpGain::Action);
    if (found != m_possibleExpGains.end())
        TryPerformExpGain(*found);
}

void MissionSequenceRunner::ProduceResult() {
    // Must come before the totals, or the experience for completing the mission would be missing
    // from the stars. It also needs _hasEnded to be still false, since TryPerformExpGain refuses
    // everything after that.
    AutoCompleteMissionExpGain();
    const int possible = CalculateTotalPossibleExp();
    const int performed = CalculateTotalPerformedExp();
    NotificationManagerUI::Instance().ShowNotification(
        fmt::format("Total performed exp: {}, Total possible exp: {}", performed, possible), NotificationType::Info);
    const int stars = CalculateStars(performed);
    GrantRewardSkills();
    Log::Info("Mission completed! Total Exp: {}/{}, Stars: {}", performed, possible, stars);
    // Opened before saving, because SaveMissionCompletion ends in RevealResult, which needs the
    // screen to exist.
    MissionCompleteMenu::Open();
    SaveMissionCompletion(stars);
}

// On every successful completion, replays too: a skill owned already is not granted twice.
void MissionSequenceRunner::GrantRewardSkills() const {
    for (const SwingSkillID skill : m_startedSequence->UnlockSkills)
        SkillManagerSO::Instance().AddSkillToFirestore(skill, 0, "stars", nullptr);
}

// Every path ends in RevealResult: at once when the mission has no place in a campaign, otherwise
// when the save answers, whether it succeeded or not.
void MissionSequenceRunner::SaveMissionCompletion(int stars) const {
    const std::optional<MissionPlace> place = MissionManagerSO::Instance().FindMissionID(*m_startedSequence);
    if (!place) {
        // Free-roam missions belong to no campaign: their result is shown and not kept.
        if (!m_startedSequence->IsFreeRoam) {
            const std::string message =
                "Could not find mission ID " + m_startedSequence->Name() + " for completed sequence";
            // The message contains the mission's name, so it is passed as an argument; braces in a
            // name would otherwise be read as placeholders.
            Log::Error("{}", message);
            NotificationManagerUI::Instance().ShowNotification(message, NotificationType::Info);
        }
        RevealResult(stars);
        return;
    }
    // The answer comes after the runner is gone: it touches only the campaign data and the screen.
    FirebaseBootstrap2::SaveCampaignMissionData(
        place->campaignId, place->missionId, stars, [place = *place, stars](bool isSaved) {
            if (isSaved) {
                if (const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(place.campaignId))
                    if (place.missionId < static_cast<int>(campaign->Missions.size())) {
                        MissionSequence& mission = *campaign->Missions[static_cast<std::size_t>(place.missionId)];
                        // Keeps the best result: a replay with 2 stars leaves a stored 3, while a
                        // 3 replaces a stored 1. The value passed to the save is this run's own.
                        mission.Stars = std::max(mission.Stars, stars);
                    }
                Log::Info("Successfully saved mission completion for campaign {}, mission {}, stars {}",
                          place.campaignId, place.missionId, stars);
            } else {
                Log::Error("Failed to save mission completion for campaign {}, mission {}, stars {}", place.campaignId,
                           place.missionId, stars);
            }
            // Raised after the stars are updated, so that listeners reading the campaign data see
            // the new value. It is raised after a failed save too.
            MissionMenu::OnMissionDataUpdated().Raise();
            RevealResult(stars);
        });
}

// The performed list holds pointers into the possible list, so the two must be cleared together.
// Clearing the actions lets each one be earned again in the next run.
void MissionSequenceRunner::ClearExpGainData() {
    m_possibleExpGains.clear();
    m_performedExpGains.clear();
    m_performedActions.clear();
}

} // namespace varnel
