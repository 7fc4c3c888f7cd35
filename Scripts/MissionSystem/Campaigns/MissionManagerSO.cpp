/*
 * Holds the player's progress in the mission assets themselves: locking, unlocking and star resets
 * write through the handles in the campaign lists, so they reach whoever shares those assets.
 * Loading first drops empty list entries, then checks the names that missions rely on and reports
 * gaps as content errors.
 */
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"

namespace varnel {

VARNEL_REGISTER(MissionManagerSO)

namespace {

/// Missions name animations, props and characters by these names alone: each must lead somewhere.
void CheckNamesMissionsUse(ContentReader& reader) {
    // Each container is checked by itself, so a clip in one does not make up for its absence in
    // another.
    for (const Handle<GenericAnimationContainerSO>& animations : Assets().LoadAll<GenericAnimationContainerSO>())
        for (const auto& [value, name] : kEnumerators<GenericAnimationName>) {
            const AnimationTransition* transition = animations->Animations.Find(value);
            if (value != GenericAnimationName::Null && (!transition || !*transition))
                reader.Error("Missions",
                             fmt::format("the generic animation {} has no clip in {}", name, animations->Name()));
        }
    for (const Handle<GameAssetDatabase>& database : Assets().LoadAll<GameAssetDatabase>()) {
        // No value is exempt here, unlike Null above and INVALID below.
        for (const auto& [value, name] : kEnumerators<MyAssetID>) {
            const TemplateAsset* record = database->GetTemplateAsset(name);
            if (!record || !record->Template())
                reader.Error("Missions", fmt::format("the prop {} has no template in {}", name, database->Name()));
        }
        for (const auto& [value, name] : kEnumerators<CharacterID>) {
            const CharacterAsset* record = database->GetCharacterAsset(name);
            if (value != CharacterID::INVALID && (!record || !record->Template()))
                reader.Error("Missions", fmt::format("the character {} has no model in {}", name, database->Name()));
        }
    }
}

} // namespace

void MissionCampaignData::UnlockAfter(int completed) const {
    // A `completed` of 0 opens the missions at 0 and 1, and -1 just the first; at the end of the
    // list the range simply stops. Nothing is locked again here.
    for (const Handle<MissionSequence>& mission : Missions | std::views::take(completed + 2))
        mission->Unlocked = true;
}

std::optional<MissionPlace> MissionManagerSO::FindMissionID(const MissionSequence& mission) const {
    // Campaigns are searched in map order and the first match wins, so a repeated name gives the
    // earlier place.
    for (const auto& [key, campaign] : Missions)
        for (std::size_t i = 0; i < campaign.Missions.size(); ++i)
            if (campaign.Missions[i]->Name() == mission.Name())
                return MissionPlace{key, static_cast<int>(i)};
    return std::nullopt;
}

void MissionManagerSO::InitializeMissionsData() {
    for (const auto& [key, campaign] : Missions)
        for (const Handle<MissionSequence>& mission : campaign.Missions) {
            mission->Unlocked = false;
            mission->Stars = 0;
        }
}

void MissionManagerSO::Initialize() {
    InitializeMissionsData();
    // Comes after the reset, which would lock these first missions again.
    for (const auto& [key, campaign] : Missions)
        if (!campaign.Missions.empty())
            campaign.Missions.front()->Unlocked = true;
}

void MissionManagerSO::OnLoaded(ContentReader& reader) {
    // The other methods dereference list entries without a check and depend on this erase.
    // Missions after a removed entry move up one place.
    for (auto& [key, campaign] : Missions)
        if (std::erase(campaign.Missions, nullptr) > 0)
            reader.Error("Missions." + key, "has an empty entry");
    CheckNamesMissionsUse(reader);
}

} // namespace varnel
