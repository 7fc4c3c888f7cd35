/*
 * Checks the currency manager's cached star count against the amount stored in the user's currency
 * documents. The tests write a document or raise the cache directly, then load or increment
 * through the manager and compare the cache, the store, the callbacks and the logged errors. Loads
 * and increments are awaited, so the checks run only after the manager has answered.
 */
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using LoadResult = std::pair<bool, std::string>;

class CurrencyManagerTest : public ServicesTest {
protected:
    LoadResult Load() {
        return Await<LoadResult>([](auto done) {
            CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(
                [done](bool success, std::string text) { done(LoadResult(success, std::move(text))); });
        });
    }
};

TEST_F(CurrencyManagerTest, TheStoredAmountReadsAsStarsWhateverItsKind) {
    struct Case {
        CloudValue stored;
        bool isLoaded;
        int stars;
    };
    // Fractions are cut towards zero, so -3.7 gives -3 and not -4. The large integers tell
    // clamping from plain narrowing: 2^32 + 1 cut to 32 bits would read as 1, and -2^40 as 0.
    const std::vector<Case> cases{
        {12.9, true, 12},
        {-3.7, true, -3},
        {" 42 ", true, 42},
        {"+7", true, 7},
        {(std::int64_t{1} << 32) + 1, true, std::numeric_limits<int>::max()},
        {-(std::int64_t{1} << 40), true, std::numeric_limits<int>::min()},
        {1e30, true, std::numeric_limits<int>::max()},
        {"lots", false, 0},
        {CloudValue(), false, 0},
        {true, false, 0},
    };
    for (const Case& test : cases) {
        // Moves the cache off 0 first, so that a case expecting 0 stars proves the load reset it.
        CurrencyManagerSO::Instance().ApplyCommittedIncrement(5, "stars");
        ASSERT_TRUE(Write(StarsDocument(), {{"amount", test.stored}}).Ok());
        const LoadResult result = Load();
        EXPECT_EQ(result.first, test.isLoaded) << test.stored.ToText();
        EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), test.stars) << test.stored.ToText();
        if (!test.isLoaded) {
            EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Could not convert amount")));
        }
    }
}

TEST_F(CurrencyManagerTest, AMissingDocumentIsNoStarsAndAMissingAmountAFailure) {
    CurrencyManagerSO::Instance().ApplyCommittedIncrement(5, "stars");
    const LoadResult missing = Load();
    EXPECT_TRUE(missing.first);
    EXPECT_THAT(missing.second, testing::HasSubstr("initializing with 0 stars"));
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), 0);
    EXPECT_FALSE(StoredStars()) << "a load creates no document";

    ASSERT_TRUE(Write(StarsDocument(), {{"total", 3}}).Ok());
    EXPECT_FALSE(Load().first);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No 'amount' field")));

    ASSERT_TRUE(Write(StarsDocument(), {{"amount", 9}}).Ok());
    // The document now holds 9 while the cache is at 0, so a count of 0 afterwards shows that the
    // failed load took nothing from the store.
    Store().faults.Add({.kind = FaultKind::Fail});
    EXPECT_FALSE(Load().first);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Error loading currency: Injected fault"));
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), 0) << "a failed read keeps the cache";
}

TEST_F(CurrencyManagerTest, AnIncrementReportsBeforeTheCacheMoves) {
    CurrencyManagerSO& currency = CurrencyManagerSO::Instance();
    std::vector<std::string> events;
    currency.OnStarsChanged.Subscribe(&listener,
                                      [&](int stars) { events.push_back(fmt::format("changed {}", stars)); });
    const auto update = [&](int delta, std::string type) {
        return Await<bool>([&](auto done) {
            currency.UpdateCurrencyInFirestore(delta, type, [&, done](bool success) {
                // Reads the cache inside the callback, which is what shows whether the manager
                // calls back before or after it moves the count.
                events.push_back(fmt::format("called back with {} stars", currency.GetCurrentStars()));
                done(success);
            });
        });
    };
    EXPECT_TRUE(update(0, "stars"));
    EXPECT_EQ(StoredStars(), CloudValue(0)) << "even 0 creates the document";
    EXPECT_TRUE(update(4, "stars"));
    EXPECT_TRUE(update(-1, "stars"));
    EXPECT_TRUE(update(50, "gems"));
    EXPECT_EQ(StoredStars(), CloudValue(3));
    EXPECT_EQ(*Read(UserDocument().Collection("currency").Document("gems")).Field("amount"), CloudValue(50));
    // For the +4 update the callback still sees 0 and the change to 4 follows; for -1 it sees 4
    // and the change to 3 follows. A delta of 0 still raises a change, while the 50 gems give a
    // callback but no change, because only stars are cached here.
    EXPECT_THAT(events,
                testing::ElementsAre("called back with 0 stars", "changed 0", "called back with 0 stars", "changed 4",
                                     "called back with 4 stars", "changed 3", "called back with 3 stars"));

    // A cancelled update must leave cache and store at the same 3 stars, with the callback told of
    // the failure.
    Store().faults.Add({.kind = FaultKind::Cancel});
    EXPECT_FALSE(update(10, "stars"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Error updating currency")));
    EXPECT_EQ(currency.GetCurrentStars(), 3);
    EXPECT_EQ(StoredStars(), CloudValue(3));
}

TEST_F(CurrencyManagerTest, TheCacheSaturatesAtTheEndsOfItsRange) {
    CurrencyManagerSO& currency = CurrencyManagerSO::Instance();
    currency.ApplyCommittedIncrement(std::numeric_limits<int>::max(), "stars");
    // The maximum plus 10 does not fit an int, so the count has to stay at the maximum instead of
    // wrapping to a negative number.
    currency.ApplyCommittedIncrement(10, "stars");
    EXPECT_EQ(currency.GetCurrentStars(), std::numeric_limits<int>::max());
    EXPECT_TRUE(currency.HasEnoughStars(std::numeric_limits<int>::max()));
}

} // namespace
} // namespace varnel
