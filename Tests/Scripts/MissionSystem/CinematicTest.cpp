#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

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

} // namespace
} // namespace varnel
