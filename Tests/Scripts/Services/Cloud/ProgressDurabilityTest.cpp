#include "Engine/Cloud/SignIn/DeviceIdentity.h"
#include "Engine/Core/ChildProcess.h"
#include "Engine/Core/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Skills/FirestoreManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Tests/Scripts/Services/ServicesTest.h"

#include <set>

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
        const std::size_t uidEnd = path.find('/', 6);
        if (!path.starts_with("users/") || uidEnd == std::string::npos)
            continue;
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

void ExpectBalanced(const std::filesystem::path& file, std::string_view when) {
    for (const auto& [uid, ledger] : ReadLedgers(file))
        EXPECT_EQ(ledger.balance, ledger.earned - ledger.paid) << when << ", user " << uid;
}

/// The saves and purchases of a mission's end and of the skill screen.
template <class Base>
class Progress : public Base {
protected:
    void Save(int mission, int stars) {
        this->template Await<bool>(
            [&](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", mission, stars, done); });
    }

    void Buy(SwingSkillID skill) {
        this->template Await<Report>([&](auto done) {
            SkillManagerSO::Instance().PurchaseSkill(
                skill, [done](bool ok, const std::string& text) { done(Report(ok, text)); });
        });
    }

    std::filesystem::path Database() const { return this->profile.Path() / "cloud.db"; }
};

using ProgressDurabilityTest = Progress<ServicesTest>;

TEST_F(ProgressDurabilityTest, AFailingStoreCallNeverUnbalancesTheStars) {
    for (int failing = 0;; ++failing) {
        FirebaseBootstrap2::user() = CloudUser{.uid = SignInGuest()};
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(nullptr);
        Step(3);
        Store().faults.Clear();
        Store().faults.Add({.kind = FaultKind::Fail, .call = failing});
        Save(0, 3);
        Save(1, 2);
        Buy(SwingSkillID::Glide);
        Buy(SwingSkillID::ElectricDash);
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
        World::On(Phase::EndOfFrame).Subscribe(&listener, [&tick] { tick(); });
        const auto signedIn = Await<CloudResult<CloudUser>>([](auto done) {
            Device().Authenticate([done](const CloudResult<std::string>&) {
                Device().RequestServerCode([done](const CloudResult<std::string>& code) {
                    Auth().SignInWithServerCode(code.value.value_or(""), done);
                });
            });
        });
        FirebaseBootstrap2::user() = signedIn.value;
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(nullptr);
        for (int turn = seed;; ++turn) {
            Save(turn % 5, 1 + turn % 3);
            Buy(static_cast<SwingSkillID>(1 + turn % 4));
        }
    }
};

TEST_F(GameKillTest, KillingTheGameAtAnyMomentLeavesTheStoreWhole) {
    constexpr int kRuns = 100;
    const std::filesystem::path database = Database();
    for (int run = 0; run < kRuns; ++run) {
        ChildProcess game([&](const ChildProcess::Tick& tick) { PlayUntilKilled(tick, run); });
        // From the first frames (the sign-in) to well into the saves and purchases.
        const int frames = 1 + (run * 37) % 120;
        EXPECT_TRUE(game.WaitForTicks(frames)) << "the game ended before " << frames << " frames";
        EXPECT_TRUE(game.Kill());
        ASSERT_NO_THROW(ExpectBalanced(database, fmt::format("killed after {} frames", frames)));
    }
    // The game itself opens the store again and the same player's balance is read back.
    Restart(kAssets);
    const auto signedIn = Await<CloudResult<CloudUser>>([](auto done) {
        Device().Authenticate([done](const CloudResult<std::string>&) {
            Device().RequestServerCode([done](const CloudResult<std::string>& code) {
                Auth().SignInWithServerCode(code.value.value_or(""), done);
            });
        });
    });
    ASSERT_TRUE(signedIn.Ok()) << signedIn.error;
    FirebaseBootstrap2::user() = signedIn.value;
    const auto stars = Await<Report>([](auto done) {
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(
            [done](bool ok, const std::string& text) { done(Report(ok, text)); });
    });
    EXPECT_TRUE(stars.first) << stars.second;
    const Ledger ledger = ReadLedgers(database).at(signedIn.value->uid);
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), ledger.earned - ledger.paid);
    EXPECT_GT(ledger.earned, 0) << "some runs got as far as saving";
}

/// Two copies of the game on one profile at the same time, as when the player starts it twice.
class TwoCopiesTest : public GameKillTest {
protected:
    static constexpr int kCopies = 2;
    static constexpr int kTurns = 40;
    static constexpr std::array kBought{SwingSkillID::Glide, SwingSkillID::ElectricDash, SwingSkillID::Flames};
    static constexpr SwingSkillID kGranted = SwingSkillID::BlazeOn;

    static std::string PreferenceKey(int copy, int turn) { return fmt::format("Copy{}.Turn{}", copy, turn); }

    /// The same device's player signs in, then saves missions, buys skills, is granted one and writes its own
    /// preferences, turn after turn. Ticks once at the end, only when every call answered and no skill is listed
    /// twice; ending without a tick is a failure.
    void PlayAlongside(const ChildProcess::Tick& tick, int copy) {
        Restart(kAssets);
        const auto signedIn = Await<CloudResult<CloudUser>>([](auto done) {
            Device().Authenticate([done](const CloudResult<std::string>&) {
                Device().RequestServerCode([done](const CloudResult<std::string>& code) {
                    Auth().SignInWithServerCode(code.value.value_or(""), done);
                });
            });
        });
        if (!signedIn.Ok())
            return;
        FirebaseBootstrap2::user() = signedIn.value;
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(nullptr);
        SkillManagerSO& skills = SkillManagerSO::Instance();
        for (int turn = 0; turn < kTurns; ++turn) {
            Save(turn % 5, 1 + (turn + copy) % 3);
            const SwingSkillID skill = kBought[static_cast<std::size_t>(turn + copy) % kBought.size()];
            Buy(skill);
            Await<Report>([&](auto done) {
                skills.AddSkillToFirestore(kGranted, 0, "stars",
                                           [done](bool ok, const std::string& text) { done(Report(ok, text)); });
            });
            skills.SetActiveSkill(1 + turn % 2, skill);
            Prefs().SetInt(PreferenceKey(copy, turn), turn);
            if (Prefs().Save())
                return;
        }
        const ScriptableListSkillData& owned = *skills.UnlockedSkills;
        for (std::size_t i = 0; i < owned.Count(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (owned[i] == owned[j])
                    return;
        if (log.TakeErrors().empty())
            tick();
    }
};

TEST_F(TwoCopiesTest, TwoCopiesOnOneProfileCorruptNothing) {
    // Each round starts on a new profile, where the two copies also race to make the device's identity and the
    // database.
    constexpr int kRounds = 5;
    std::string uid;
    Ledger ledger;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path()))
            std::filesystem::remove_all(entry.path());
        std::vector<std::unique_ptr<ChildProcess>> copies;
        copies.reserve(kCopies);
        for (int copy = 0; copy < kCopies; ++copy)
            copies.push_back(std::make_unique<ChildProcess>(
                [this, copy](const ChildProcess::Tick& tick) { PlayAlongside(tick, copy); }));
        for (int copy = 0; copy < kCopies; ++copy)
            EXPECT_TRUE(copies[static_cast<std::size_t>(copy)]->WaitForTicks(1))
                << "round " << round << ": copy " << copy << " failed";
        copies.clear();

        // One player, whose balance is what they earned less what they paid.
        const std::map<std::string, Ledger> ledgers = ReadLedgers(Database());
        ASSERT_EQ(ledgers.size(), 1u) << "round " << round << ": both copies are the same device's player";
        std::tie(uid, ledger) = *ledgers.begin();
        EXPECT_EQ(ledger.balance, ledger.earned - ledger.paid) << "round " << round;
        EXPECT_GE(ledger.balance, 0) << "round " << round;
        EXPECT_GT(ledger.paid, 0) << "round " << round << ": some skills were bought";

        // Each copy's preferences survived the other's saves.
        const Json::Members saved =
            Json::Parse(ReadFile(profile.Path() / "preferences.json").value_or("{}")).AsObject();
        for (int copy = 0; copy < kCopies; ++copy)
            for (int turn = 0; turn < kTurns; ++turn)
                EXPECT_TRUE(saved.Contains(PreferenceKey(copy, turn)))
                    << "round " << round << ": " << PreferenceKey(copy, turn);
        EXPECT_TRUE(saved.Contains(SkillManagerSO::ACTIVE_SKILLS_PREF_KEY));
    }

    // The game opens the last round's store again and reads the same, each skill recorded once.
    Restart(kAssets);
    FirebaseBootstrap2::user() = CloudUser{.uid = uid};
    const auto stars = Await<Report>([](auto done) {
        CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(
            [done](bool ok, const std::string& text) { done(Report(ok, text)); });
    });
    EXPECT_TRUE(stars.first) << stars.second;
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), ledger.earned - ledger.paid);
    using Listing = std::pair<bool, std::vector<UnlockedSkillData>>;
    const auto listing = Await<Listing>([](auto done) {
        FirestoreManagerSO::Instance().GetAllUnlockedSkills(
            [done](bool ok, const std::string&, const std::vector<UnlockedSkillData>& records) {
                done(Listing(ok, records));
            });
    });
    ASSERT_TRUE(listing.first);
    std::set<std::string> ids;
    for (const UnlockedSkillData& record : listing.second) {
        EXPECT_TRUE(ids.insert(record.ID).second) << record.ID << " is recorded twice";
        EXPECT_EQ(record.CurrencyAmount == 0, record.ID == SkillManagerSO::SkillName(kGranted)) << record.ID;
    }
    EXPECT_TRUE(ids.contains(SkillManagerSO::SkillName(kGranted)));
}

} // namespace
} // namespace varnel
