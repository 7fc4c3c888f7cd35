#include "Engine/Ads/AdNetwork.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/UI/Menus/MissionCompleteMenu.h"
#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// The gameplay screen's controls, all of which are back once a result screen has gone.
const std::vector<std::string> kHudButtons{"Pause", "Swing", "Jump", "Attack", "Grapple"};

/// How the ad network misbehaves for a whole run, if the player lets it start at all.
struct AdTrouble {
    const char* name;
    bool consents;
    std::optional<AdFault> fault;
};

/// What the player saw of one errand.
struct ErrandPlay {
    std::string mission;
    bool trickTicked = false;
    int stars = -1;
    bool ended = false;
};

/// The real game played by keys and sticks alone, from the boot to the end of a free-roam errand and back to play.
/// The errand's marker is followed as the state reports it; nothing is teleported.
class MissionPlayTest : public PlayTest {
protected:
    void Boot(std::uint64_t seed, const AdTrouble& ads) {
        driver.emplace(DriveOptions{.seed = seed});
        constexpr int kEveryCall = 200;
        if (ads.fault)
            for (int call = 0; call < kEveryCall; ++call)
                for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
                    Ads().PlanFault(format, *ads.fault);
        // Past the loading screen and the ads question, then Play's countdown.
        Do("wait 3");
        Do(ads.consents ? "click Accept" : "click Decline");
        Do("wait 0.5");
        Do("click Play");
        Do("wait 4");
    }

    /// Boots under successive seeds until `errand` is the free-roam mission that starts on its own, within 12 s of
    /// play as the manager promises; false when no seed of the first few picks it.
    bool BootInto(std::string_view errand, const AdTrouble& ads) {
        constexpr std::uint64_t kSeeds = 24;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            Boot(seed, ads);
            held.clear();
            const std::optional<Json> started =
                WaitUntil(12, [](const Json& state) { return !state["mission"].IsNull(); });
            if (!started)
                return false;
            if ((*started)["mission"]["name"] == Json(errand))
                return true;
        }
        return false;
    }

    void LetGoOfEverything() {
        LetGoOfKeys();
        Do("stick right 0 0");
    }

    static bool Ticked(ExpGainAction action) {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        if (!runner)
            return false;
        return std::ranges::any_of(runner->PossibleExpGains(),
                                   [&](const ExpGain& gain) { return gain.Action == action && gain.IsCompleted(); });
    }

    /// Moves toward the marker relative to the camera as a player would: forward, back and sideways keys by the
    /// angle, swinging in a rhythm while far, letting go to come down onto it when near. A player who `wantsHeight`
    /// swings wherever the marker is, but lets the flight after each release play out.
    void SteerToward(const Json& state, double clock, bool wantsHeight) {
        constexpr float kSwingAbove = 35;
        constexpr float kKeyCosine = 0.38f;
        constexpr double kHold = 1.2;
        constexpr double kLetGo = 0.6;
        const Vec3 toTarget = VectorOf(state["mission"]["target"]) - PlayerPositionOf(state);
        const Vec3 flat(toTarget.x, 0, toTarget.z);
        const float distance = Length(flat);
        const Vec3 cameraForward = VectorOf(state["camera"]["forward"]);
        const Vec3 forward = Normalized(Vec3(cameraForward.x, 0, cameraForward.z));
        const Vec3 right(forward.z, 0, -forward.x);
        const Vec3 way = distance > 0 ? flat / distance : Vec3();
        Key('w', Dot(way, forward) > kKeyCosine);
        Key('s', Dot(way, forward) < -kKeyCosine);
        Key('d', Dot(way, right) > kKeyCosine);
        Key('a', Dot(way, right) < -kKeyCosine);
        const bool inTheAir = state["player"]["state"] == Json("AerialState");
        Key('e', (wantsHeight ? !inTheAir : distance > kSwingAbove) && std::fmod(clock, kHold + kLetGo) < kHold);
    }

    /// Follows the started errand's its markers to its result screen, with one trick on the
    /// first flight, and reads the stars that the screen reveals. Leaves the result screen up.
    ErrandPlay PlayErrand() {
        ErrandPlay play;
        play.mission = State()["mission"]["name"].AsString();
        constexpr double kGiveUpAfter = 90;
        constexpr double kStep = 0.1;
        bool tricking = false;
        for (double clock = 0; clock < kGiveUpAfter && MissionSequenceRunner::Instance(); clock += kStep) {
            const Json state = State();
            // A trick takes a high flight, from a swing's release, to play out before the ground.
            constexpr float kTrickHeight = 12;
            const bool inTheAir =
                state["player"]["state"] == Json("AerialState") && PlayerPositionOf(state).y > kTrickHeight;
            if (state["mission"]["target"].IsNull())
                LetGoOfEverything();
            else
                SteerToward(state, clock, !play.trickTicked);
            if (!play.trickTicked && inTheAir && !tricking)
                Do("stick right 0 1");
            tricking = !play.trickTicked && inTheAir;
            if (!tricking)
                Do("stick right 0 0");
            play.trickTicked = play.trickTicked || Ticked(ExpGainAction::FreeStyle);
            Do(fmt::format("wait {}", kStep));
        }
        LetGoOfEverything();
        play.ended = !MissionSequenceRunner::Instance();
        // The stars pop in one a second after the title, then the button that leaves.
        if (WaitUntil(8, [](const Json& state) {
                return std::ranges::count(state["buttons"].AsArray(), Json("Continue")) > 0;
            }))
            if (const Handle<MissionCompleteMenu> screen = MissionCompleteMenu::Instance())
                play.stars = screen->CurrentStars();
        return play;
    }

    static int StarsOnScreen() {
        int shown = 0;
        for (const char* name : {"Star1", "Star2", "Star3"})
            shown += Scenes().Find(name) ? 1 : 0;
        return shown;
    }

    /// After the result screen: the HUD is back, no menu but the gameplay screen is up and the keys move the player.
    void ExpectPlayGoesOn() {
        const std::optional<Json> back =
            WaitUntil(5, [](const Json& state) { return MenuOf(state) == "GameplayMenu"; });
        ASSERT_TRUE(back) << "no way back to play from the result screen";
        std::vector<std::string> buttons;
        for (const Json& button : (*back)["buttons"].AsArray())
            buttons.push_back(button.AsString());
        EXPECT_THAT(buttons, IsSupersetOf(kHudButtons));
        EXPECT_THAT(buttons, testing::Not(Contains("Continue")));
        EXPECT_FALSE(MissionCompleteMenu::Instance());
        const Vec3 before = PlayerPositionOf(*back);
        Key('w', true);
        Do("wait 1.5");
        Key('w', false);
        const Json after = State();
        EXPECT_GT(Length(PlayerPositionOf(after) - before), 3) << "the player is not in control";
        EXPECT_EQ(MenuOf(after), "GameplayMenu");
        EXPECT_EQ(after["errors"].AsNumber(), 0);
    }
};

/// The errands of the free-roam list that lead the player by markers.
constexpr std::array<const char*, 1> kErrands{"FreeRoam_CourierErrands"};

TEST_F(MissionPlayTest, AnErrandStartsOnItsOwnIsPlayedToItsStarsAndPlayGoesOn) {
    for (const char* errand : kErrands) {
        SCOPED_TRACE(errand);
        ASSERT_TRUE(BootInto(errand, {"declined", false, std::nullopt}));
        const ErrandPlay play = PlayErrand();
        std::cout << fmt::format("{}: trick {}, {} stars\n", play.mission, play.trickTicked, play.stars);
        ASSERT_EQ(play.mission, errand);
        EXPECT_TRUE(play.trickTicked) << "Perform Free Style was not ticked";
        ASSERT_TRUE(play.ended) << "the errand did not end";
        EXPECT_GE(play.stars, 2);
        EXPECT_EQ(StarsOnScreen(), play.stars);
        EXPECT_THAT(ScreenReader::Texts(), Contains("Mission complete"));
        Do("click Continue");
        ExpectPlayGoesOn();
        held.clear();
    }
}

TEST_F(MissionPlayTest, AnErrandEndsWhateverTheAdsDo) {
    const std::array<AdTrouble, 3> troubles{{{"every load fails", true, AdFault::FailLoad},
                                             {"no load ever answers", true, AdFault::NeverLoad},
                                             {"every show fails", true, AdFault::FailShow}}};
    for (const AdTrouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        ASSERT_TRUE(BootInto(kErrands[0], trouble));
        const ErrandPlay play = PlayErrand();
        std::cout << fmt::format("{}: {} stars\n", trouble.name, play.stars);
        ASSERT_TRUE(play.ended);
        EXPECT_GE(play.stars, 2);
        Do("click Continue");
        ExpectPlayGoesOn();
        held.clear();
    }
}

// Quitting an errand through the pause menu, mid-flight or at once, ends it and gives play back.
TEST_F(MissionPlayTest, QuittingAnErrandFromThePauseMenuLeavesPlayAsItWas) {
    ASSERT_TRUE(BootInto(kErrands[0], {"declined", false, std::nullopt}));
    bool first = true;
    for (const double flight : {2.5, 0.0, 2.5}) {
        SCOPED_TRACE(fmt::format("quit after {} s", flight));
        if (!first) {
            ASSERT_TRUE(WaitUntil(12, [](const Json& state) { return !state["mission"].IsNull(); }));
        }
        first = false;
        for (double clock = 0; clock < flight; clock += 0.1) {
            if (const Json state = State(); !state["mission"]["target"].IsNull())
                SteerToward(state, clock, false);
            Do("wait 0.1");
        }
        LetGoOfEverything();
        Do("click Pause");
        Do("wait 0.5");
        Do("click Abort");
        Do("wait 4");
        EXPECT_TRUE(State()["mission"].IsNull());
        ExpectPlayGoesOn();
        EXPECT_FALSE(MissionSequenceRunner::Instance());
    }
}

} // namespace
} // namespace varnel
