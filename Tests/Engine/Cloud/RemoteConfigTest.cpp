/*
 * Feeds the remote configuration from a JSON file in the test's profile and checks which values
 * become active. A fetch lays the file's values over the defaults and answers whether it brought
 * anything new, and the getters convert from the stored kind to the one asked for.
 */
#include "Engine/Cloud/RemoteConfig.h"

#include "Tests/Engine/Cloud/CloudTest.h"

namespace varnel {
namespace {

using RemoteConfigTest = CloudTest;

TEST_F(RemoteConfigTest, FetchedValuesOverTheDefaultsAndConvertByKind) {
    ASSERT_TRUE(Await<CloudOutcome>([](auto done) {
                    Remote().SetDefaults({{"skill_config_url", ""}, {"skill_config_version", 1}, {"flag", true}}, done);
                }).Ok());
    EXPECT_EQ(Remote().GetInt("skill_config_version"), 1);
    EXPECT_TRUE(Remote().GetBool("flag"));

    const auto fetch = [&] { return Await<CloudResult<bool>>([](auto done) { Remote().FetchAndActivate(done); }); };
    EXPECT_EQ(fetch().value, false) << "no file, nothing new";

    // The version is text here while its default is a number; GetInt still reads 13 from it.
    WriteFileAtomically(profile.Path() / "remote-config.json",
                        R"({"skill_config_url": "http://127.0.0.1/cfg.json", "skill_config_version": "13",
                            "skill_config_etag": "\"v13\"", "ratio": 2.5, "huge": 1e300})");
    EXPECT_EQ(fetch().value, true);
    EXPECT_EQ(Remote().GetString("skill_config_url"), "http://127.0.0.1/cfg.json");
    EXPECT_EQ(Remote().GetInt("skill_config_version"), 13);
    EXPECT_EQ(Remote().GetString("skill_config_etag"), "\"v13\"");
    EXPECT_EQ(Remote().GetDouble("ratio"), 2.5);
    EXPECT_EQ(Remote().GetString("ratio"), "2.5");
    // 1e300 is far above the 64-bit limit of about 9.2e18, where a plain cast would be undefined.
    EXPECT_GT(Remote().GetInt("huge"), 0) << "saturates rather than overflowing";
    EXPECT_TRUE(Remote().GetBool("flag")) << "a key the source lacks keeps its default";
    EXPECT_EQ(Remote().GetString("missing"), "");
    // Text that is no number reads as 0, just as a missing key reads as empty text, without an
    // error.
    EXPECT_EQ(Remote().GetInt("skill_config_url"), 0);
    EXPECT_EQ(fetch().value, false) << "the same values again";
}

TEST_F(RemoteConfigTest, ADamagedSourceOrAFaultKeepsTheActiveValues) {
    WriteFileAtomically(profile.Path() / "remote-config.json", R"({"skill_config_version": 7})");
    // Makes 7 the active value, which both attempts below must leave in place.
    ASSERT_TRUE(Await<CloudResult<bool>>([](auto done) { Remote().FetchAndActivate(done); }).Ok());

    WriteFileAtomically(profile.Path() / "remote-config.json", R"({"skill_config_version": )");
    const auto damaged = Await<CloudResult<bool>>([](auto done) { Remote().FetchAndActivate(done); });
    EXPECT_EQ(damaged.status, CloudStatus::Failed);
    EXPECT_THAT(damaged.error, testing::HasSubstr("remote-config.json"));

    // This file is valid, so the cancellation alone keeps the 8 out.
    WriteFileAtomically(profile.Path() / "remote-config.json", R"({"skill_config_version": 8})");
    Remote().faults.Add({.kind = FaultKind::Cancel});
    EXPECT_EQ(Await<CloudResult<bool>>([](auto done) { Remote().FetchAndActivate(done); }).status,
              CloudStatus::Cancelled);
    EXPECT_EQ(Remote().GetInt("skill_config_version"), 7);
}

} // namespace
} // namespace varnel
