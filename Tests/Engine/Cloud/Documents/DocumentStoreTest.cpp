/*
 * Drives the document store end to end and checks each result by reading documents back. Nearly
 * every test signs in a guest first, because the store refuses a caller without a user, and then
 * builds paths below that user's own document. Calls answer through callbacks, so most tests use
 * Await to step the world until the answer is there; those about timing or overlapping calls pass
 * callbacks themselves and do their own stepping. Faults go into the store's plan and pick calls
 * by position or operation name, so the order of calls around them matters.
 */
#include "Tests/Engine/Cloud/CloudTest.h"

namespace varnel {
namespace {

using DocumentStoreTest = CloudTest;

TEST_F(DocumentStoreTest, WritesKeepEveryKindAndMergeKeyByKey) {
    SignInGuest();
    const DocumentRef campaign = UserDocument().Collection("missions").Document("Act 1");
    const CloudTimestamp created = CloudTimestamp::From(Time::Calendar());
    // One field of each kind, among them a nested map and a key that starts with a punctuation
    // mark, under an id that contains a space.
    ASSERT_TRUE(Write(campaign, {{"CampaignId", "Act 1"},
                                 {"MissionStars", CloudFields{{"0", 3}, {"1", 1}}},
                                 {"Ratio", 12.0},
                                 {"CreatedAt", created},
                                 {"$odd", true}})
                    .Ok());
    // A merge reaches into nested maps: {"0": 3, "1": 1} merged with {"1": 2} gives {"0": 3, "1":
    // 2}. Plays does not exist yet, so its increment counts from zero and leaves 2.
    ASSERT_TRUE(
        Write(campaign, {{"MissionStars", CloudFields{{"1", 2}}}, {"Plays", CloudIncrement{2}}}, SetMode::Merge).Ok());
    // Takes the counter from 2 to 2 - 5 = -3; a negative result is kept as it is, not held at
    // zero.
    ASSERT_TRUE(Write(campaign, {{"Plays", CloudIncrement{-5}}}, SetMode::Merge).Ok());

    const DocumentSnapshot read = Read(campaign);
    ASSERT_TRUE(read.exists);
    EXPECT_EQ(read.Id(), "Act 1");
    EXPECT_EQ(*read.Field("MissionStars"), CloudValue(CloudFields{{"0", 3}, {"1", 2}}));
    // The value is whole, so a format that drops the fraction would bring it back as an integer;
    // hence the check of the kind as well.
    EXPECT_TRUE(read.Field("Ratio")->Is<double>()) << "12.0 stays a double";
    EXPECT_EQ(*read.Field("CreatedAt"), CloudValue(created));
    EXPECT_EQ(*read.Field("$odd"), CloudValue(true));
    EXPECT_EQ(*read.Field("Plays"), CloudValue(-3));

    // Write replaces by default, so of the six fields stored by now only the one named here is
    // left.
    ASSERT_TRUE(Write(campaign, {{"CampaignId", "Act 1"}}).Ok());
    EXPECT_EQ(Read(campaign).fields.size(), 1u) << "a plain write replaces the document";
    ASSERT_TRUE(Await<CloudOutcome>([&](auto done) { Store().Delete(campaign, done); }).Ok());
    // Reading a deleted document is still a successful answer, as Read expects Ok; the exists flag
    // alone tells that it is gone.
    EXPECT_FALSE(Read(campaign).exists);
}

TEST_F(DocumentStoreTest, AnIncrementBeyondTheRangeSaturates) {
    SignInGuest();
    const DocumentRef stars = UserDocument().Collection("currency").Document("stars");
    ASSERT_TRUE(Write(stars, {{"amount", std::numeric_limits<std::int64_t>::max() - 1}}).Ok());
    // One below the maximum plus 5 would overflow a signed 64-bit integer; the sum stops at the
    // maximum instead of wrapping to a negative amount.
    ASSERT_TRUE(Write(stars, {{"amount", CloudIncrement{5}}}, SetMode::Merge).Ok());
    EXPECT_EQ(*Read(stars).Field("amount"), CloudValue(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(DocumentStoreTest, AListingHoldsACollectionsOwnDocumentsById) {
    SignInGuest();
    const CollectionRef skills = UserDocument().Collection("unlockedSwingSkills");
    // Written out of alphabetical order, so the sorted listing expected below cannot come from the
    // order of insertion.
    for (const auto* id : {"Glide", "WebDash", "Flames", "BlazeOn", "Broken"})
        ASSERT_TRUE(Write(skills.Document(id), {{"ID", id}}).Ok());
    // This path begins with the path of the listed collection, yet its document belongs to a
    // deeper one. A listing that matched by prefix alone would return "x" as a sixth id.
    ASSERT_TRUE(Write(skills.Document("Glide").Collection("deeper").Document("x"), {{"CurrencyAmount", 99}}).Ok());

    const auto ids = [](const CloudResult<std::vector<DocumentSnapshot>>& result) {
        std::vector<std::string> names;
        for (const DocumentSnapshot& document : result.value.value_or(std::vector<DocumentSnapshot>{}))
            names.push_back(document.Id());
        return names;
    };
    using Listing = CloudResult<std::vector<DocumentSnapshot>>;
    EXPECT_THAT(ids(Await<Listing>([&](auto done) { Store().List(skills, done); })),
                testing::ElementsAre("BlazeOn", "Broken", "Flames", "Glide", "WebDash"));
    EXPECT_THAT(ids(Await<Listing>([&](auto done) { Store().List(UserDocument().Collection("none"), done); })),
                testing::IsEmpty());
}

TEST_F(DocumentStoreTest, AUserReachesOnlyTheirOwnDocuments) {
    const auto outcomeOf = [&](const DocumentRef& document) {
        return Await<CloudOutcome>([&](auto done) { Store().Set(document, {{"a", 1}}, SetMode::Merge, done); });
    };
    // Has to run before SignInGuest, since a user stays signed in for the rest of the test.
    EXPECT_THAT(outcomeOf(CollectionRef("users").Document("someone")).error, testing::HasSubstr("Permission denied"))
        << "nobody is signed in";
    const std::string uid = SignInGuest();
    const DocumentRef mine = CollectionRef("users").Document(uid);
    EXPECT_TRUE(outcomeOf(mine.Collection("currency").Document("stars")).Ok());

    struct Case {
        DocumentRef document;
        std::string_view error;
    };
    // The first two paths are well formed but lie outside the user's own document, even where the
    // id is the user's own uid in another collection. The other four have an id or a collection
    // name that is empty or contains a slash, and are refused for their form.
    const std::vector<Case> refused{
        {CollectionRef("users").Document("someone"), "Permission denied"},
        {CollectionRef("settings").Document(uid), "Permission denied"},
        {mine.Collection("missions").Document("../../someone"), "Invalid path"},
        {CollectionRef("users").Document(uid + "/missions"), "Invalid path"},
        {mine.Collection("missions").Document(""), "Invalid path"},
        {mine.Collection("a/b").Document("c"), "Invalid path"},
    };
    for (const Case& attempt : refused) {
        const CloudOutcome outcome = outcomeOf(attempt.document);
        EXPECT_EQ(outcome.status, CloudStatus::Failed) << attempt.document.Path();
        EXPECT_THAT(outcome.error, testing::HasSubstr(attempt.error)) << attempt.document.Path();
        const auto read = Await<CloudResult<DocumentSnapshot>>([&](auto done) { Store().Get(attempt.document, done); });
        EXPECT_THAT(read.error, testing::HasSubstr(attempt.error)) << attempt.document.Path();
        // The first Set is allowed and the second is not. The function ignores this and returns
        // true, so the refusal has to come from the store, which must then drop the allowed write
        // too.
        const auto strayed = Await<CloudResult<bool>>([&](auto done) {
            Store().RunTransaction<bool>(
                [mine, document = attempt.document](CloudTransaction& transaction) -> CloudResult<bool> {
                    transaction.Set(mine, {{"touched", true}}, SetMode::Merge);
                    transaction.Set(document, {{"a", 1}});
                    return true;
                },
                done);
        });
        EXPECT_THAT(strayed.error, testing::HasSubstr(attempt.error)) << attempt.document.Path();
    }
    // The earlier successful write went to a document below this one, which does not make the
    // parent exist. Any "touched" field left by the six attempts would.
    EXPECT_FALSE(Read(mine).exists) << "a transaction that strays elsewhere changes nothing";
}

TEST_F(DocumentStoreTest, AnswersComeAFixedNumberOfFramesAfterTheRequest) {
    SignInGuest();
    std::vector<std::pair<std::string, std::int64_t>> answers;
    const DocumentRef stars = UserDocument().Collection("currency").Document("stars");
    // Limited to "Get", so the Set requested right after it keeps its usual timing and overtakes
    // the read.
    Store().faults.Add({.kind = FaultKind::Delay, .operation = "Get", .frames = 3});
    Store().Get(stars, [&](const auto&) { answers.emplace_back("delayed get", Time::Frame()); });
    Store().Set(stars, {{"amount", 1}}, SetMode::Merge,
                [&](const auto&) { answers.emplace_back("set", Time::Frame()); });
    // No frame has passed since the two requests, so this is the frame both count from. An answer
    // normally takes 2 frames; the delay adds its 3, which makes 5.
    const std::int64_t asked = Time::Frame();
    Step(10);
    EXPECT_THAT(answers, testing::ElementsAre(std::pair{std::string("set"), asked + 2},
                                              std::pair{std::string("delayed get"), asked + 5}));
}

TEST_F(DocumentStoreTest, OnARealClockAnAnswerComesWhenReady) {
    // The option takes effect when the world starts, hence the restart.
    options.isSimulated = false;
    Restart();
    std::optional<CloudResult<CloudUser>> guest;
    Auth().SignInAnonymously([&](CloudResult<CloudUser> result) { guest = std::move(result); });
    // Off the simulated clock the answer is not tied to a frame number, so real time bounds the
    // wait instead of a count of steps.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!guest && std::chrono::steady_clock::now() < deadline)
        Step();
    ASSERT_TRUE(guest);
    EXPECT_TRUE(guest->Ok()) << guest->error;
}

TEST_F(DocumentStoreTest, InjectedFaultsFailOrCancelOneCallAndChangeNothing) {
    SignInGuest();
    const DocumentRef stars = UserDocument().Collection("currency").Document("stars");
    // Both faults match the first Write, but one call uses up one fault: the first Write fails as
    // call 0, the second is cancelled, and the last goes through.
    Store().faults.Add({.kind = FaultKind::Fail, .call = 0});
    Store().faults.Add({.kind = FaultKind::Cancel, .operation = "Set"});
    const CloudOutcome failed = Write(stars, {{"amount", 1}});
    EXPECT_EQ(failed.status, CloudStatus::Failed);
    EXPECT_EQ(failed.error, FaultPlan::kInjectedFault);
    EXPECT_EQ(Write(stars, {{"amount", 2}}).status, CloudStatus::Cancelled);
    EXPECT_FALSE(Read(stars).exists);
    EXPECT_TRUE(Write(stars, {{"amount", 3}}).Ok());
}

/// A purchase-like transaction: pay 10 stars for a skill, once, never below 0.
CloudResult<bool> BuySkill(CloudTransaction& transaction, const DocumentRef& user) {
    const DocumentRef skill = user.Collection("unlockedSwingSkills").Document("Glide");
    const DocumentRef stars = user.Collection("currency").Document("stars");
    const CloudResult<DocumentSnapshot> owned = transaction.Get(skill);
    const CloudResult<DocumentSnapshot> balance = transaction.Get(stars);
    // Returning a failure makes the whole transaction fail, so a purchase is never decided on a
    // balance that could not be read.
    if (!owned.Ok() || !balance.Ok())
        return CloudOutcome::Failure("read failed");
    const CloudValue* amount = balance.value->Field("amount");
    // Owning the skill, having no balance or having fewer than 10 stars all mean "not bought": a
    // successful answer of false with nothing written. The null check must precede the
    // dereference.
    if (owned.value->exists || !amount || *amount->As<std::int64_t>() < 10)
        return false;
    transaction.Set(skill, {{"ID", "Glide"}});
    // Subtracts in the store and merges, so other fields of the balance document survive; 25
    // becomes 15.
    transaction.Set(stars, {{"amount", CloudIncrement{-10}}}, SetMode::Merge);
    return true;
}

TEST_F(DocumentStoreTest, ATransactionIsWholeWhicheverOfItsCallsFails) {
    SignInGuest();
    const DocumentRef user = UserDocument();
    const auto state = [&] {
        return std::pair{Read(user.Collection("unlockedSwingSkills").Document("Glide")).exists,
                         *Read(user.Collection("currency").Document("stars")).Field("amount")};
    };
    // The transaction's own start, two reads, two writes and its commit.
    constexpr int kCallsInATransaction = 6;
    // Rounds 0 to 5 break each of the six calls in turn. In round 6 the fault lies past the last
    // call and never strikes, so the purchase succeeds. The constant must follow any change to the
    // number of calls in BuySkill.
    for (int failing = 0; failing <= kCallsInATransaction; ++failing) {
        // Puts back the balance and removes the skill, so that each round starts from the same
        // state whatever the last one did.
        ASSERT_TRUE(Write(user.Collection("currency").Document("stars"), {{"amount", 25}}).Ok());
        ASSERT_TRUE(Await<CloudOutcome>([&](auto done) {
                        Store().Delete(user.Collection("unlockedSwingSkills").Document("Glide"), done);
                    }).Ok());
        // Stands after the setup calls, so that call 0 is the start of the transaction and not one
        // of them.
        Store().faults.Clear();
        Store().faults.Add({.kind = failing % 2 ? FaultKind::Fail : FaultKind::Cancel, .call = failing});
        const auto result = Await<CloudResult<bool>>([&](auto done) {
            Store().RunTransaction<bool>([user](CloudTransaction& t) { return BuySkill(t, user); }, done);
        });
        // The unused fault of round 6 would otherwise be waiting for the next store call, which is
        // a read inside state().
        Store().faults.Clear();
        if (failing < kCallsInATransaction) {
            EXPECT_FALSE(result.Ok()) << "call " << failing;
            EXPECT_EQ(state(), std::pair(false, CloudValue(25))) << "call " << failing;
        } else {
            EXPECT_EQ(result.value, true);
            EXPECT_EQ(state(), std::pair(true, CloudValue(15)));
        }
    }
    // The 15 stars left would pay for another purchase, so it is ownership alone that stops this
    // one.
    const auto again = Await<CloudResult<bool>>([&](auto done) {
        Store().RunTransaction<bool>([user](CloudTransaction& t) { return BuySkill(t, user); }, done);
    });
    EXPECT_EQ(again.value, false) << "a skill is bought once";
    EXPECT_EQ(state(), std::pair(true, CloudValue(15)));
}

TEST_F(DocumentStoreTest, TwoStoresOnOneFileLoseNoIncrement) {
    SignInGuest();
    const DocumentRef stars = UserDocument().Collection("currency").Document("stars");
    constexpr int kEach = 20;
    {
        // A second store on the same file, sharing the signed-in user; the block ends its life
        // before the restart below.
        DocumentStore other(CloudBackend::ProfileFile(), Auth());
        int answered = 0;
        for (int i = 0; i < kEach; ++i) {
            // Reads the amount and writes back a computed total, so a write by the other store
            // between the two steps would be lost unless the transaction shuts it out. Before the
            // first write there is no amount, and counting starts at 0.
            Store().RunTransaction<bool>(
                [stars](CloudTransaction& t) -> CloudResult<bool> {
                    const CloudResult<DocumentSnapshot> read = t.Get(stars);
                    const CloudValue* amount = read.value ? read.value->Field("amount") : nullptr;
                    t.Set(stars, {{"amount", (amount ? *amount->As<std::int64_t>() : 0) + 1}});
                    return true;
                },
                [&](const auto& result) { answered += result.Ok(); });
            other.Set(stars, {{"amount", CloudIncrement{1}}}, SetMode::Merge,
                      [&](const auto& result) { answered += result.Ok(); });
        }
        // Only successful answers count, so one failed call keeps the total below 40. Waiting here
        // also keeps the callbacks from outliving the counter they refer to.
        EXPECT_TRUE(RunUntil([&] { return answered == 2 * kEach; }, 1));
        EXPECT_EQ(*Read(stars).Field("amount"), CloudValue(2 * kEach));
    }

    Restart();
    EXPECT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(*Read(stars).Field("amount"), CloudValue(2 * kEach)) << "committed writes outlive the run";
}

TEST_F(DocumentStoreTest, ADatabaseOutOfReachFailsEveryCall) {
    // A directory with the database's name cannot be opened as a file; the restart makes the
    // services try.
    std::filesystem::create_directory(profile.Path() / "cloud.db");
    Restart();
    EXPECT_FALSE(Auth().CurrentUser());
    const auto guest = Await<CloudResult<CloudUser>>([](auto done) { Auth().SignInAnonymously(done); });
    EXPECT_EQ(guest.status, CloudStatus::Failed);
    EXPECT_THAT(guest.error, testing::HasSubstr("cloud.db"));
    EXPECT_TRUE(log.Contains("The cloud database is out of reach"));
}

} // namespace
} // namespace varnel
