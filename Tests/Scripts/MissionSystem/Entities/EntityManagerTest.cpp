/*
 * Checks the entity registry through its single instance: spawned components are added under
 * string ids, then looked up, counted and removed. Ids form one namespace across NPCs and objects,
 * and the tagged player is exempt from destruction.
 */
#include "Scripts/MissionSystem/Entities/EntityManager.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EntityManagerTest : public WorldTest {
protected:
    EntityManager& registry = EntityManager::Instance();
};

TEST_F(EntityManagerTest, IdsAreTakenOnceAndNamedAfterTheirClass) {
    const Handle<CinematicsCharacter> guard =
        Spawn(R"({"components": {"CinematicsCharacter": {}}})").GetComponent<CinematicsCharacter>();
    const Handle<ObjectEntity> crate = Spawn(R"({"components": {"ObjectEntity": {}}})").GetComponent<ObjectEntity>();
    EXPECT_TRUE(registry.AddNPC("guard1", guard));
    // An NPC already holds this id, which blocks an object too; the refusal must leave the crate
    // free to be added under another id.
    EXPECT_FALSE(registry.AddObject("guard1", crate));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("EntityManager: Entity with ID 'guard1' already exists."));
    EXPECT_TRUE(registry.AddObject("crate", crate));
    EXPECT_EQ(guard->Owner().Name(), "CinematicsCharacter_guard1");
    EXPECT_FALSE(registry.GetNPC("crate"));
    EXPECT_EQ(registry.NPCCount(), 1);

    EntityManager::Entities copy = registry.GetEntitiesByType(EntityType::Object);
    copy.Remove("crate");
    EXPECT_EQ(registry.ObjectCount(), 1);

    registry.ClearAllEntities(true);
    Step();
    EXPECT_FALSE(guard);
    EXPECT_FALSE(crate);
    EXPECT_EQ(registry.TotalEntityCount() + registry.NPCCount() + registry.ObjectCount(), 0);
}

TEST_F(EntityManagerTest, ThePlayerSurvivesUnderAnyId) {
    SceneObject& player = Spawn(R"({"name": "Hero", "tag": "Player", "components": {"CinematicsCharacter": {}}})");
    const Handle<CinematicsCharacter> character = player.GetComponent<CinematicsCharacter>();
    // The second id says nothing of the player, so the protection cannot hang on the id.
    for (const std::string_view id : {"player", "stand-in"}) {
        ASSERT_TRUE(registry.AddNPC(id, character));
        character->Deactivate();
        EXPECT_TRUE(registry.RemoveEntity(id, true));
        Step();
        ASSERT_TRUE(character) << id;
        EXPECT_FALSE(registry.HasEntity(id));
        EXPECT_EQ(registry.NPCCount(), 0);
    }
    // Each round deactivated the character before removing it, so the removal has to make the
    // player active again.
    EXPECT_TRUE(player.IsActiveInHierarchy());
}

} // namespace
} // namespace varnel
