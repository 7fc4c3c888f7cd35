/*
 * Keeps one cloud document per owned skill below the user's document, written in two ways.
 * BuySkill and GrantSkill run transactions that check for an existing record and write in one
 * step, while PurchaseSkill and SaveUnlockedSkill overwrite the document without looking. Each of
 * these operations first needs the user's document from FirebaseBootstrap2 and reports a failure
 * at once without it. A purchase refused by the rules comes back as a successful result with a
 * text, a store failure as an error, and BuySkill's completion tells them apart before it moves
 * the star cache in CurrencyManagerSO.
 */
#include "Scripts/Services/Skills/FirestoreManagerSO.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"

namespace varnel {
namespace {

DocumentRef SkillDocument(const DocumentRef& user, std::string_view skillId) {
    // The skill's name is the document's id, so a skill can have only one record and the existence
    // of that document is the whole test of ownership.
    return user.Collection(FirestoreManagerSO::UNLOCKED_SWING_SKILL_COLLECTION_NAME).Document(skillId);
}

/// A refusal's text, or empty when bought.
CloudResult<std::string> Buy(CloudTransaction& transaction, const DocumentRef& user, const UnlockedSkillData& record) {
    const DocumentRef skill = SkillDocument(user, record.ID);
    const DocumentRef balance =
        user.Collection(CurrencyManagerSO::CURRENCY_COLLECTION_NAME).Document(record.CurrencyUsed);
    // Both documents are read before anything is written, because Firestore transactions need
    // their reads first and both refusals below must be decided before the first write.
    const CloudResult<DocumentSnapshot> owned = transaction.Get(skill);
    const CloudResult<DocumentSnapshot> stars = transaction.Get(balance);
    if (!owned.Ok())
        return CloudOutcome::Failure(owned.error);
    if (!stars.Ok())
        return CloudOutcome::Failure(stars.error);
    if (owned.value->exists)
        return fmt::format("Skill {} is already unlocked!", record.ID);
    // An amount that cannot be read as a whole number counts as 0. Since BuySkill lets only prices
    // above 0 through, such a balance ends as a refusal: at a price of 5, 0 < 5 gives "Not enough
    // stars! Required: 5".
    const std::int64_t amount = WholeNumber(stars.value->Field("amount")).value_or(0);
    if (amount < record.CurrencyAmount)
        return fmt::format("Not enough stars! Required: {}", record.CurrencyAmount);
    if (CloudOutcome written = transaction.Set(skill, record.ToFields()); !written.Ok())
        return written;
    // The price is spent in the same transaction as the record is written, so neither can be
    // committed without the other. A balance of 12 and a price of 5 pass the check above, and the
    // increment of -5 leaves 7.
    if (CloudOutcome spent =
            CurrencyManagerSO::IncrementInTransaction(transaction, user, -record.CurrencyAmount, record.CurrencyUsed);
        !spent.Ok())
        return spent;
    // The empty text is the sign of a completed purchase that BuySkill's completion looks for, so
    // a refusal must never be empty.
    return std::string();
}

/// Writes the record unless the skill has one; whether it wrote.
CloudResult<bool> Grant(CloudTransaction& transaction, const DocumentRef& user, const UnlockedSkillData& record) {
    const DocumentRef skill = SkillDocument(user, record.ID);
    const CloudResult<DocumentSnapshot> owned = transaction.Get(skill);
    if (!owned.Ok())
        return CloudOutcome::Failure(owned.error);
    // False is still a successful result: GrantSkill's completion reports success without looking
    // at the value.
    if (owned.value->exists)
        return false;
    if (CloudOutcome written = transaction.Set(skill, record.ToFields()); !written.Ok())
        return written;
    return true;
}

std::int64_t NowInSeconds() {
    // The cast drops the fraction, so 1.9 seconds after the epoch becomes 1.
    return std::chrono::duration_cast<std::chrono::seconds>(Time::Calendar().time_since_epoch()).count();
}

} // namespace

VARNEL_REGISTER(FirestoreManagerSO)

std::optional<std::string> FirestoreManagerSO::GetCurrentUserId() const {
    // This check must come first, since CurrentUser() is dereferenced below. Within this class the
    // id only fills message texts; the documents to read and write come from FirebaseBootstrap2.
    if (!FirebaseBootstrap::IsAuthenticated()) {
        Log::Warning("Firebase not ready or user not authenticated. Data operations will fail.");
        return std::nullopt;
    }
    return FirebaseBootstrap::CurrentUser()->uid;
}

void FirestoreManagerSO::PurchaseSkill(std::string skillId, int level, int currencyAmount, ServiceCallback callback,
                                       std::string currencyType) {
    // The amount is only stored in the record. No balance is read or reduced on this path, unlike
    // in BuySkill.
    SaveUnlockedSkill({.ID = std::move(skillId),
                       .Level = level,
                       .CurrencyUsed = std::move(currencyType),
                       .CurrencyAmount = currencyAmount,
                       .PurchaseTimestamp = NowInSeconds()},
                      std::move(callback));
}

void FirestoreManagerSO::SaveUnlockedSkill(const UnlockedSkillData& skillData, ServiceCallback callback) {
    const std::optional<DocumentRef> user = FirebaseBootstrap2::GetUserDocument();
    if (!user)
        return Report(callback, false, "Cannot save skill data: No authenticated user");
    // Copied because `skillData` belongs to the caller and may be gone when the store answers.
    const std::string id = skillData.ID;
    Store().Set(SkillDocument(*user, id), skillData.ToFields(), SetMode::Replace,
                [this, id, callback = std::move(callback)](CloudOutcome outcome) {
                    // Leaving early without a callback also skips GetCurrentUserId, which would
                    // log a warning when nobody is signed in.
                    if (!callback)
                        return;
                    if (outcome.Ok())
                        callback(true, fmt::format("Successfully saved skill with ID: {} for user: {}", id,
                                                   GetCurrentUserId().value_or("")));
                    else
                        callback(false, fmt::format("Error saving skill data: {}", outcome.error));
                });
}

void FirestoreManagerSO::GetAllUnlockedSkills(ListCallback callback) {
    const std::optional<DocumentRef> user = FirebaseBootstrap2::GetUserDocument();
    if (!user)
        return Report(callback, false, "Cannot retrieve skills: No authenticated user",
                      std::vector<UnlockedSkillData>());
    Store().List(
        user->Collection(UNLOCKED_SWING_SKILL_COLLECTION_NAME),
        [this, callback = std::move(callback)](CloudResult<std::vector<DocumentSnapshot>> result) {
            if (!callback)
                return;
            if (!result.Ok())
                return callback(false, fmt::format("Error retrieving skills: {}", result.error), {});
            std::vector<UnlockedSkillData> records;
            for (const DocumentSnapshot& document : *result.value) {
                // An unreadable document costs only itself: the call still succeeds, with fewer
                // records than there are documents.
                if (std::optional<UnlockedSkillData> record = UnlockedSkillData::From(document.fields))
                    records.push_back(std::move(*record));
                else
                    Log::Warning("Skipping the unreadable skill record {}", document.Id());
            }
            callback(true, fmt::format("Successfully retrieved skills for user: {}", GetCurrentUserId().value_or("")),
                     std::move(records));
        });
}

void FirestoreManagerSO::BuySkill(std::string skillId, int price, std::string currencyType, ServiceCallback callback) {
    const std::optional<DocumentRef> user = FirebaseBootstrap2::GetUserDocument();
    if (!user)
        return Report(callback, false, "Cannot save skill data: No authenticated user");
    // Must come before the transaction, because Buy negates the price: with -5 the balance check
    // would pass even at 0 stars and the increment would add 5. It also comes before `skillId` is
    // moved away, as the text needs it.
    if (price <= 0)
        return Report(callback, false, fmt::format("Skill {} has no valid cost configuration!", skillId));
    UnlockedSkillData record{.ID = std::move(skillId),
                             .Level = 1,
                             .CurrencyUsed = std::move(currencyType),
                             .CurrencyAmount = price,
                             .PurchaseTimestamp = NowInSeconds()};
    // The body holds its own copies of the user and the record, as it can run after this call has
    // returned. The timestamp is taken once, outside, so a repeated attempt would write the same
    // record.
    Store().RunTransaction<std::string>(
        [user = *user, record](CloudTransaction& transaction) { return Buy(transaction, user, record); },
        [record, callback = std::move(callback)](CloudResult<std::string> result) {
            if (!result.Ok())
                return Report(callback, false, fmt::format("Error saving skill data: {}", result.error));
            if (!result.value->empty())
                return Report(callback, false, *result.value);
            // The callback runs before the cache moves, so code in it still reads the old balance
            // from CurrencyManagerSO.
            Report(callback, true, "");
            CurrencyManagerSO::Instance().ApplyCommittedIncrement(-record.CurrencyAmount, record.CurrencyUsed);
        });
}

void FirestoreManagerSO::GrantSkill(std::string skillId, std::string currencyType, ServiceCallback callback) {
    const std::optional<DocumentRef> user = FirebaseBootstrap2::GetUserDocument();
    if (!user)
        return Report(callback, false, "Cannot save skill data: No authenticated user");
    // The price of 0 marks the skill as given, while the currency is still recorded.
    UnlockedSkillData record{.ID = std::move(skillId),
                             .Level = 1,
                             .CurrencyUsed = std::move(currencyType),
                             .CurrencyAmount = 0,
                             .PurchaseTimestamp = NowInSeconds()};
    Store().RunTransaction<bool>(
        [user = *user, record](CloudTransaction& transaction) { return Grant(transaction, user, record); },
        [this, id = record.ID, callback = std::move(callback)](CloudResult<bool> result) {
            if (!callback)
                return;
            if (!result.Ok())
                return callback(false, fmt::format("Error saving skill data: {}", result.error));
            // The text is the same whether the record was written now or was there already, so a
            // caller cannot tell the two apart.
            callback(true, fmt::format("Successfully saved skill with ID: {} for user: {}", id,
                                       GetCurrentUserId().value_or("")));
        });
}

} // namespace varnel
