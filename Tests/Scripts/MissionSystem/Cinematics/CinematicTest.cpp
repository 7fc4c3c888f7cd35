#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

#include "Engine/Scene/Scenes.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// The record's id wins when it has one; the record the tools are shown falls back to the plain id.
TEST(CinematicTest, TheEntityRecordsIdWinsOverTheNpcIdOnlyWhenItHasOne) {
    struct Case {
        std::optional<EntityToSpawn> record;
        std::string npcId;
        std::string actsOn;
        std::optional<std::string> shownId;
    };
    const std::vector<Case> cases{
        {std::nullopt, "Sal", "Sal", "Sal"},
        {EntityToSpawn{.ID = "Mo"}, "Sal", "Mo", "Mo"},
        {EntityToSpawn{}, "Sal", "Sal", ""},
        {std::nullopt, "", "", std::nullopt},
    };
    for (const Case& row : cases) {
        Cinematic cinematic;
        cinematic.EntityData = row.record;
        cinematic.NPCID = row.npcId;
        EXPECT_EQ(cinematic.EntityID(), row.actsOn);
        const std::optional<EntityToSpawn> shown = cinematic.GetEntityData();
        EXPECT_EQ(shown ? std::optional(shown->ID) : std::nullopt, row.shownId) << row.npcId;
    }
}

// Two cinematics of one class in one scene must be told apart in the log.
class CinematicInWorldTest : public WorldTest {};

TEST_F(CinematicInWorldTest, WithoutAnEntityIdTheWarningNamesTheCinematicAndItsScene) {
    Cinematic cinematic;
    cinematic.CinematicsParent = Scenes().Create("Cinematics_cin_2");
    EXPECT_FALSE(cinematic.GetEntity());
    EXPECT_TRUE(log.Contains("No entity ID available for cinematic 'Cinematic in Cinematics_cin_2'"));
}

} // namespace
} // namespace varnel
