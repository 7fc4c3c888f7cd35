/*
 * Feeds hand-written JSON states to the free functions that pick single values out of a driver's
 * state, with no driver or world running. One state has every value in place; the others lack
 * them, and the readers must then answer with an empty string or a zero vector.
 */
#include "Tools/Drive/GameState.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(GameStateTest, ReadersGiveWhatTheStateHoldsAndEmptyForWhatItDoesNot) {
    const Json playing = Json::Parse(R"({"menu": "GameplayMenu",
        "player": {"state": "AerialState", "position": [1, 2.5, -3]},
        "mission": {"name": "Errand", "step": "ChaseMissionStep"}})");
    EXPECT_EQ(MenuOf(playing), "GameplayMenu");
    EXPECT_EQ(PlayerStateOf(playing), "AerialState");
    EXPECT_EQ(PlayerPositionOf(playing), Vec3(1, 2.5f, -3));
    EXPECT_EQ(MissionOf(playing), "Errand");
    EXPECT_EQ(StepOf(playing), "ChaseMissionStep");

    // Before the world has anything, and between missions with a player whose state machine has not started.
    const Json between = Json::Parse(R"({"menu": null, "mission": null, "player": {"state": null}})");
    for (const Json& state : {Json(), between}) {
        EXPECT_EQ(MenuOf(state), "");
        EXPECT_EQ(PlayerStateOf(state), "");
        EXPECT_EQ(PlayerPositionOf(state), Vec3());
        EXPECT_EQ(MissionOf(state), "");
        EXPECT_EQ(StepOf(state), "");
    }
    // A null, an array that is one number short and an object with a named coordinate each read as
    // the zero vector as a whole; the 1 and 2 are not kept.
    for (const char* notAVector : {"null", "[1, 2]", "{\"x\": 1}"})
        EXPECT_EQ(VectorOf(Json::Parse(notAVector)), Vec3()) << notAVector;
}

} // namespace
} // namespace varnel
