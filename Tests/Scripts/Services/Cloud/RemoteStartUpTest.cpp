/*
 * Spawns the bootstrap with a fault that makes its SetDefaults call fail and checks what state
 * that leaves. Each parameter pairs a scene table with the notice expected last: a readable table
 * makes the bootstrap ready with a skill config, while an empty or unreadable one leaves it not
 * ready and without a config. In none of the cases is a user signed in.
 */
#include "Engine/Cloud/RemoteConfig.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

/// The table set in the scene, and the notice that a failed start-up ends with.
struct Fallback {
    std::string_view defaultTable;
    std::string_view lastNotice;
};

class RemoteStartUpTest : public ServicesTest, public testing::WithParamInterface<Fallback> {};

TEST_P(RemoteStartUpTest, AFailedStartUpTakesTheSceneTableOnlyWhenItReads) {
    Spawn(R"({"components": {"NotificationManagerUI": {}}})");
    // The fault has to be in place before the bootstrap is spawned, or its SetDefaults call could
    // succeed.
    Remote().faults.Add({.kind = FaultKind::Fail, .operation = "SetDefaults"});
    Spawn(fmt::format(R"({{"components": {{"FirebaseBootstrap": {{"defaultSkillConfigJson": {}}}}}}})",
                      Json(std::string(GetParam().defaultTable)).Dump()));
    ASSERT_TRUE(RunUntil([this] { return log.Contains("[Bootstrap] Failed: "); }, 2));
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Firebase deps not available")));
    EXPECT_TRUE(log.Contains("Showing notification: Failed to load skill configuration"));
    const bool isFallback = GetParam().lastNotice == "Using fallback skill configuration";
    EXPECT_EQ(FirebaseBootstrap::IsReady(), isFallback);
    EXPECT_EQ(FirebaseBootstrap::ActiveSkillConfig().has_value(), isFallback);
    EXPECT_FALSE(FirebaseBootstrap::CurrentUser()) << "the sign-in was never reached";
    // An empty lastNotice equals neither text, so the case with the empty table demands that
    // neither notice is logged.
    for (const std::string_view notice :
         {"Using fallback skill configuration", "Failed to load any skill configuration"})
        EXPECT_EQ(log.Contains(fmt::format("Showing notification: {}", notice)), notice == GetParam().lastNotice)
            << notice;
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteStartUpTest,
    testing::Values(Fallback{R"({"nodes": [{"id": "glide", "cost": 7}]})", "Using fallback skill configuration"},
                    Fallback{"", ""}, Fallback{"{ not a table", "Failed to load any skill configuration"}));

} // namespace
} // namespace varnel
