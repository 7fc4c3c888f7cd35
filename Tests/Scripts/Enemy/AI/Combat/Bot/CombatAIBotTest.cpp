#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A player at the origin, and hand-to-hand bots in the fight, which stand 3.5 m from the player.
class CombatAIBotTest : public WorldTest {
protected:
    CombatAIBotTest() {
        Spawn(R"({"name": "Player", "components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        Step();
    }

    CombatAIBot& Bot(Vec3 position, Vec3 spot = kZero) {
        SceneObject& object = Spawn(R"({"components": {"CombatAIBot": {"_data": "CombatAIBotData"}}})");
        object.SetPosition(position);
        Assets().Load<ScriptableListTransform>("EnemiesInCombat")->Add(&object);
        CombatAIBot& bot = *object.GetComponent<CombatAIBot>();
        bot.SetCombatPosition(spot);
        return bot;
    }
};

// Of the four spots round the player, the one the bot stands on is ranked out and the nearest other free one wins,
// the earlier on a tie; with every spot held by another bot there is none.
TEST_F(CombatAIBotTest, ProposesTheNearestFreeSpotAndNoneWhenAllAreTaken) {
    CombatAIBot& bot = Bot({0, 0, 3.5f});
    Step();
    EXPECT_EQ(bot.GetRanking({0, 0, 3.5f}), 1000000);
    EXPECT_THAT(bot.GetNewPosition(true, false), testing::Optional(IsNear(Vec3(3.5f, 0, 0))));

    Bot({5, 0, 5}, {3.5f, 0, 0});
    Bot({-5, 0, 5}, {-3.5f, 0, 0});
    Bot({0, 0, -6}, {0, 0, -3.5f});
    Step();
    EXPECT_THAT(bot.GetNewPosition(true, true), testing::Optional(IsNear(Vec3(0, 0, 3.5f))));
    Bot({1, 0, 6}, {0, 0, 4});
    Step();
    EXPECT_EQ(bot.GetNewPosition(true, false), std::nullopt);
}

} // namespace
} // namespace varnel
