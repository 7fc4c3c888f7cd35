/*
 * Checks that a patrol area counts deaths reported to it and announces the last one once. The
 * enemies stand outside the area's object and reach it only through their death events, which the
 * test connects by hand.
 */
#include "Scripts/Enemy/Patrol/PatrolingSpawnArea.h"

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class PatrolingSpawnAreaTest : public WorldTest {};

// The area places nobody, and tells once, at the last death of the enemies it counts, that all are dead.
TEST_F(PatrolingSpawnAreaTest, TellsOnceWhenTheLastCountedEnemyHasDied) {
    SceneObject& ring = Spawn(R"({"components": {"PatrolingArea": {"_points": ["./A", "./B"]},
        "PatrolingSpawnArea": {"_area": ".", "ActiveEnemyCount": 2}},
      "children": [{"name": "A", "components": {"PatrolPoint": {}}}, {"name": "B", "components": {"PatrolPoint": {}}}]})");
    const Handle<PatrolingSpawnArea> area = ring.GetComponent<PatrolingSpawnArea>();
    EXPECT_EQ(area->MaxSpawnCount(), 2);
    EXPECT_EQ(area->Spawn(), 0);
    int told = 0;
    area->OnAllEnemiesDead.Subscribe(&ring, [&] { ++told; });
    std::vector<Handle<CharacterBase>> enemies;
    for (int i = 0; i < 2; ++i) {
        enemies.push_back(Spawn(R"({"components": {"SimpleCharacter": {}}})").GetComponent<CharacterBase>());
        // This subscription is what lowers the count: 2 becomes 1 at the first death, with nothing
        // told, and 0 at the second, when the event fires within the kill call.
        enemies.back()->OnDeath.Subscribe(area.Get(), &PatrolingSpawnArea::OnEnemyDeath);
    }
    Step();
    enemies[0]->KillWithoutAnimation();
    EXPECT_EQ(told, 0);
    enemies[1]->KillWithoutAnimation();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(area->ActiveEnemyCount, 0);
}

} // namespace
} // namespace varnel
