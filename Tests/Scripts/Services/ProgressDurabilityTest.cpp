/*
 * Checks that a user's stored stars equal the stars earned less the prices paid, even when a store
 * call fails or the game is killed midway. Both tests play saves and purchases through the
 * Progress helpers, then read the database file directly and compare the sums per user. One test
 * fails a single store call per pass, moving it one call further each time. The other forks a
 * playing copy of the game, kills it after a varying number of frames and finally loads the
 * balance through the game itself.
 */
#include "Engine/Cloud/DeviceIdentity.h"
#include "Engine/Core/ChildProcess.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using Report = std::pair<bool, std::string>;

/// What the database holds for each user: balance, best stars earned and prices paid.
struct Ledger {
    std::int64_t balance = 0;
    std::int64_t earned = 0;
    std::int64_t paid = 0;
};

/// Reads the profile's database directly, as a new run would open it.
std::map<std::string, Ledger> ReadLedgers(const std::filesystem::path& file) {
    CloudDatabase database(file);
    CloudDatabase::Statement select(database, "SELECT path, fields FROM documents");
    std::map<std::string, Ledger> ledgers;
    while (select.Step()) {
        const std::string path = select.Text(0);
        const CloudFields fields = DecodeFields(Json::Parse(select.Text(1)));
        // The search starts behind the six characters of "users/". For "users/abc/currency/stars"
        // it finds the slash at 9, so the user is the three characters from 6, "abc". A path with
        // no further slash, such as "users/abc", is skipped.
        const std::size_t uidEnd = path.find('/', 6);
        if (!path.starts_with("users/") || uidEnd == std::string::npos)
            continue;
        // Creates the entry on first sight, so a user with missions but no stars document is
        // listed with a balance of 0 and fails the check if they earned more than they paid.
        Ledger& ledger = ledgers[path.substr(6, uidEnd - 6)];
        if (path.ends_with("/currency/stars"))
            ledger.balance = WholeNumber(fields.Find("amount")).value_or(0);
        else if (path.find("/missions/") != std::string::npos)
            for (const FirestoreCampaignMissionData record = FirestoreCampaignMissionData::From(fields);
                 const auto& [key, stars] : record.MissionStars.value_or(std::map<std::string, int>{}))
                ledger.earned += stars;
        else if (path.find("/unlockedSwingSkills/") != std::string::npos)
            ledger.paid += UnlockedSkillData::From(fields)->CurrencyAmount;
    }
    return ledgers;
}

// The rule both tests rest on. It compares within one user, so one player's surplus cannot hide
// another's loss.
void ExpectBalanced(const std::filesystem::path& file, std::string_view when) {
    for (const auto& [uid, ledger] : ReadLedgers(file))
        EXPECT_EQ(ledger.balance, ledger.earned - ledger.paid) << when << ", user " << uid;
}

/// The saves and purchases of a mission's end and of the skill screen.
template <class Base>
class Progress : public Base {
protected:
    void Save(int mission, int stars) {
        // Waits for the answer before returning, so saves and purchases follow one another. The
        // result is dropped because a save may rightly fail under an injected fault. The base is a
        // template parameter, hence "this->template".
        this->template Await<bool>(
            [&](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", mission, stars, done); });
    }

    void Buy(SwingSkillID skill) {
        this->template Await<Report>([&](auto done) {
            SkillManagerSO::Instance().PurchaseSkill(skill,
                                                     [done](bool ok, std::string text) { done(Report(ok, text)); });
        });
    }

    std::filesystem::path Database() const { return this->profile.Path() / "cloud.db"; }
};

using ProgressDurabilityTest = Progress<ServicesTest>;

TEST_F(ProgressDurabilityTest, AFailingStoreCallNeverUnbalancesTheStars) {
    for (int failing = 0;; ++failing) {
        FirebaseBootstrap2::user() = CloudUser{.uid = SignInGuest()};
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(nullptr);
        // Gives the load just started some frames to run before the fault is set, as the fault is
        // meant for the saves and purchases below.
        Step(3);
        Store().faults.Clear();
        Store().faults.Add({.kind = FaultKind::Fail, .call = failing});
        Save(0, 3);
        Save(1, 2);
        Buy(SwingSkillID::Glide);
        Buy(SwingSkillID::ElectricDash);
        // Read before the faults are cleared, since it decides when to stop. If a pass counts 10
        // calls, it goes on after failing 9 and stops at failing 10, where the fault lay beyond
        // the last call.
        const int calls = Store().faults.Calls();
        Store().faults.Clear();
        log.TakeErrors();
        ExpectBalanced(Database(), fmt::format("call {} failing", failing));
        if (failing >= calls)
            break;
    }
}

/// A world without any cloud service yet, so that no background thread exists when it forks.
class GameKillTest : public Progress<CloudTest> {
protected:
    static constexpr std::string_view kAssets = R"([
        {"$type": "MissionManagerSO", "$name": "Campaigns", "Missions": {
            "Act1": {"CampaignName": "Act 1", "Missions": [
                {"$type": "MissionSequence", "$name": "M0"}, {"$type": "MissionSequence", "$name": "M1"},
                {"$type": "MissionSequence", "$name": "M2"}, {"$type": "MissionSequence", "$name": "M3"},
                {"$type": "MissionSequence", "$name": "M4"}]}}}
    ])";

    /// A copy of the game that signs the device's player in, then saves missions and buys skills over and over,
    /// telling the parent of every frame.
    [[noreturn]] void PlayUntilKilled(const ChildProcess::Tick& tick, int seed) {
        Restart(kAssets);
        // Subscribed before the sign-in, so that its frames are counted too and a kill can land in
        // the middle of it.
        World::On(Phase::EndOfFrame).Subscribe(&listener, [&tick] { tick(); });
        // Each step starts in the callback of the one before, and only the answer of the last one
        // ends the wait.
        const auto signedIn = Await<CloudResult<CloudUser>>([](auto done) {
            Device().Authenticate([done](CloudResult<std::string>) {
                Device().RequestServerCode([done](CloudResult<std::string> code) {
                    Auth().SignInWithServerCode(code.value.value_or(""), done);
                });
            });
        });
        FirebaseBootstrap2::user() = signedIn.value;
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(nullptr);
        // The seed shifts where the cycles begin. Seed 7 first saves mission 2 with 2 stars and
        // buys skill 4, then turn 8 saves mission 3 with 3 stars and buys skill 1.
        for (int turn = seed;; ++turn) {
            Save(turn % 5, 1 + turn % 3);
            Buy(static_cast<SwingSkillID>(1 + turn % 4));
        }
    }
};

TEST_F(GameKillTest, KillingTheGameAtAnyMomentLeavesTheStoreWhole) {
    // The frame counts run 1, 38, 75, 112, 29 and so on. As 37 and 120 share no factor, the 100
    // runs get 100 different counts between 1 and 120. The loop never empties the profile, so the
    // runs share one database.
    constexpr int kRuns = 100;
    const std::filesystem::path database = Database();
    for (int run = 0; run < kRuns; ++run) {
        ChildProcess game([&](const ChildProcess::Tick& tick) { PlayUntilKilled(tick, run); });
        // From the first frames (the sign-in) to well into the saves and purchases.
        const int frames = 1 + (run * 37) % 120;
        EXPECT_TRUE(game.WaitForTicks(frames)) << "the game ended before " << frames << " frames";
        EXPECT_TRUE(game.Kill());
        // Read only after the kill, when the child can no longer write. A database that cannot be
        // read throws, which ends the test here.
        ASSERT_NO_THROW(ExpectBalanced(database, fmt::format("killed after {} frames", frames)));
    }
    // The game itself opens the store again and the same player's balance is read back.
    Restart(kAssets);
    const auto signedIn = Await<CloudResult<CloudUser>>([](auto done) {
        Device().Authenticate([done](CloudResult<std::string>) {
            Device().RequestServerCode(
                [done](CloudResult<std::string> code) { Auth().SignInWithServerCode(code.value.value_or(""), done); });
        });
    });
    ASSERT_TRUE(signedIn.Ok()) << signedIn.error;
    FirebaseBootstrap2::user() = signedIn.value;
    const auto stars = Await<Report>([](auto done) {
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(
            [done](bool ok, std::string text) { done(Report(ok, text)); });
    });
    EXPECT_TRUE(stars.first) << stars.second;
    const Ledger ledger = ReadLedgers(database).at(signedIn.value->uid);
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), ledger.earned - ledger.paid);
    // Without this the comparison above could pass on nothing, as 0 equals 0 less 0.
    EXPECT_GT(ledger.earned, 0) << "some runs got as far as saving";
}

} // namespace
} // namespace varnel
