#pragma once

#include "Scripts/MissionSystem/Cinematics/CinematicsDataSO.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

/// Plays one cinematic scene. It places the scene's entities under a root at Location and Rotation, puts the HUD away,
/// takes the player out of play through its state graph ("OnCinematicsEvent") and waits until the graph is in
/// "Cinematics State", then plays the cinematics in groups: every entry up to a WaitForAllCinematicsFinished starts in
/// the same frame, and the marker holds the rest until all of them have finished. At the end it fades to black, puts
/// every entity back under its former parent (where the scene left it), hands the player back
/// ("OnCinematicsCompleteEvent") with the HUD and completes. A scene that cannot be found is logged and ends at once
/// through the closing fade; so does a player who is gone.
class CinematicsMissionStep : public MissionStep {
public:
    static constexpr float kFadeSeconds = 0.25f;

    /// Puts one entity of the scene in place of another, for this step only.
    struct EntityDataRemap {
        std::string OriginalEntityID;
        std::optional<EntityToSpawn> NewEntityData;

        VARNEL_RECORD(EntityDataRemap, OriginalEntityID, NewEntityData)
    };

    /// Wins over CinematicsID when it names a record with a scene.
    CinematicAssetReference CinematicAssetRef;
    /// World position of the scene root.
    Vec3 Location;
    /// Degrees.
    Vec3 Rotation;
    /// Unregisters and destroys the scene's characters other than the player at the end.
    bool RemoveEntitiesOnComplete = false;
    varnel::CinematicsID CinematicsID = varnel::CinematicsID::cin_1;
    /// Played after the scene's own.
    std::vector<std::unique_ptr<Cinematic>> PostCinematics;
    bool UseRemapper = false;
    std::vector<EntityDataRemap> EntityDataRemaps;

    [[nodiscard]] bool UsesDialogueCamera() const override { return true; }
    [[nodiscard]] std::string GetCinematicsDisplayName() const;
    /// Absent when neither the record nor the library has it.
    [[nodiscard]] Handle<CinematicsDataSO> GetCinematicsDataFromAssetDatabase() const;
    /// The scene to play. With UseRemapper, a copy with the remaps applied, made once and kept until the step
    /// completes; the authored scene is never changed. Null when there is no scene.
    [[nodiscard]] const CinematicsDataSO* GetRemappedCinematicsData();
    /// PostCinematics, or with UseRemapper copies of them with the remaps applied, made once.
    [[nodiscard]] std::span<const std::unique_ptr<Cinematic>> GetRemappedPostCinematics();
    // What the remapped scene holds, for the authoring tools; empty when there is no scene.
    [[nodiscard]] std::vector<EntityToSpawn> GetRemappedEntitiesToUse();
    [[nodiscard]] std::vector<NPCToSpawn> GetRemappedNPCsToUse();
    [[nodiscard]] std::span<const std::unique_ptr<Cinematic>> GetRemappedCinematics();
    [[nodiscard]] std::span<const std::unique_ptr<Cinematic>> GetRemappedPostCinematicsPublic() {
        return GetRemappedPostCinematics();
    }

    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    /// The cinematics running now, for tests and tools.
    [[nodiscard]] std::span<Cinematic* const> ActiveCinematics() const { return m_activeCinematics; }
    [[nodiscard]] bool IsWaitingForPlayer() const { return m_isWaitingForPlayer; }

protected:
    /// A scene that neither the record nor the library has is a content error.
    void OnLoaded(ContentReader& reader) override;

private:
    void Remap(Cinematic& cinematic) const;
    [[nodiscard]] const EntityDataRemap* FindRemap(std::string_view id) const;
    void AddClones(std::span<const std::unique_ptr<Cinematic>> cinematics);
    void ClearRemapped();
    void PlaceEntities();
    void PlacePlayer();
    void Place(const EntityToSpawn& record, SceneObject& entity, OrderedMap<std::string, Handle<SceneObject>>& parents);
    /// True when an entry other than a marker stands at `index` or later.
    [[nodiscard]] bool HasCinematicAfter(std::size_t index) const;
    void StartNextCinematic();
    void BeginClosing();
    void RestoreWorld();
    void SendPlayerEvent(std::string_view name) const;

    std::unique_ptr<CinematicsDataSO> m_remappedCinematicsData;
    std::optional<std::vector<std::unique_ptr<Cinematic>>> m_remappedPostCinematics;
    /// The scene's entities as placed, which the end puts back.
    std::vector<EntityToSpawn> m_entities;
    std::vector<std::unique_ptr<Cinematic>> m_combinedCinematics;
    std::vector<Cinematic*> m_activeCinematics;
    std::size_t m_currentCinematicIndex = 0;
    Handle<SceneObject> m_cinematicsParent;
    Handle<SceneObject> m_player;
    Handle<CinematicsCharacter> m_playerCharacter;
    bool m_isWaitingForPlayer = false;
    bool m_isCompletingStep = false;
    bool m_hasPlacedEntities = false;
    OrderedMap<std::string, Handle<SceneObject>> m_npcTransformsParent;
    OrderedMap<std::string, Handle<SceneObject>> m_objectTransformsParent;

    VARNEL_CLASS(CinematicsMissionStep, MissionStep, CinematicAssetRef, Location, Rotation, RemoveEntitiesOnComplete,
                 CinematicsID, PostCinematics, UseRemapper, EntityDataRemaps)
};

} // namespace varnel
