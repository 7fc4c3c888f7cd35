/*
 * Keeps a local star balance in playerStars beside the amount stored under the signed-in user.
 * Loading replaces the local balance with the stored amount, read leniently by ReadAmount.
 * Spending and earning send a difference to the store, and the same difference is added locally
 * once the write has succeeded. Later changes to the balance go through SetCache, which tells the
 * OnStarsChanged listeners; Initialize sets its 0 without telling them.
 */
#include "Scripts/Services/Currency/CurrencyManagerSO.h"

#include "Engine/Core/Text.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"

#include <cmath>

namespace varnel {
namespace {

// Both the document's id and the currency type that ApplyCommittedIncrement compares with, so the
// two must stay the same text.
constexpr std::string_view kStars = "stars";
constexpr std::string_view kAmountField = "amount";
constexpr std::string_view kNotSignedIn = "Firebase not ready or user not authenticated, skipping currency load";
constexpr std::string_view kNoUserDocument = "Cannot load currency: No authenticated user";

DocumentRef CurrencyDocument(const DocumentRef& user, std::string_view currencyType) {
    return user.Collection(CurrencyManagerSO::CURRENCY_COLLECTION_NAME).Document(currencyType);
}

/// Blanks around it and a leading sign are allowed.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return ParseNumber<std::int64_t>(text);
}

// Adding in 64 bits avoids int overflow, which is undefined: 2147483647 + 1 becomes 2147483648 and
// is then limited to 2147483647.
int SaturatedSum(int a, int b) {
    return Saturated(static_cast<std::int64_t>(a) + b);
}

} // namespace

VARNEL_REGISTER(CurrencyManagerSO)

void CurrencyManagerSO::Initialize() {
    SingletonAsset::Initialize();
    if (playerStars)
        playerStars->SetValue(0);
}

void CurrencyManagerSO::Deinitialize() {
    SingletonAsset::Deinitialize();
    OnStarsChanged.Clear();
}

// Unlike Initialize, this lets the listeners hear the 0.
void CurrencyManagerSO::ResetCache() {
    if (playerStars)
        SetCache(0);
}

void CurrencyManagerSO::SetCache(int amount) {
    if (!playerStars)
        return;
    // Stored before the event is raised, so a listener that calls GetCurrentStars sees the new
    // amount.
    playerStars->SetValue(amount);
    OnStarsChanged.RaiseGuarded(amount);
}

bool CurrencyManagerSO::HasEnoughStars(int requiredAmount) const {
    // Without a playerStars asset the answer is false, even for a required amount of 0.
    return playerStars && playerStars->Value() >= requiredAmount;
}

int CurrencyManagerSO::GetCurrentStars() const {
    return playerStars ? playerStars->Value() : 0;
}

std::optional<std::string> CurrencyManagerSO::GetCurrentUserId() const {
    if (!FirebaseBootstrap2::IsAuthenticated()) {
        Log::Warning("Firebase not ready or user not authenticated. Currency operations will fail.");
        return std::nullopt;
    }
    return FirebaseBootstrap2::user()->uid;
}

std::optional<DocumentRef> CurrencyManagerSO::GetUserDocument() const {
    return FirebaseBootstrap2::GetUserDocument();
}

void CurrencyManagerSO::OnFirebaseReady() {
    // Unsubscribing first makes this a single load, even if the event is raised again.
    FirebaseBootstrap::OnReady().Unsubscribe(this, &CurrencyManagerSO::OnFirebaseReady);
    LoadStarsCurrencyFromFirestore(nullptr);
}

void CurrencyManagerSO::LoadStarsCurrencyFromFirestore(ServiceCallback callback) {
    if (!FirebaseBootstrap2::IsAuthenticated()) {
        Log::Warning("{}", kNotSignedIn);
        return Report(callback, false, std::string(kNotSignedIn));
    }
    const std::optional<DocumentRef> user = GetUserDocument();
    if (!user) {
        Log::Error("{}", kNoUserDocument);
        return Report(callback, false, std::string(kNoUserDocument));
    }
    // Copied now, because the signed-in user may change before the answer arrives and the texts
    // must name the user the read was for.
    const std::string uid = FirebaseBootstrap2::user()->uid;
    Store().Get(CurrencyDocument(*user, kStars), [this, uid,
                                                  callback = std::move(callback)](CloudResult<DocumentSnapshot> read) {
        // A failed read leaves the local balance untouched, since it says nothing about the stored
        // amount.
        if (!read.Ok()) {
            const std::string text = fmt::format("Error loading currency: {}", read.error);
            Log::Error("{}", text);
            return Report(callback, false, text);
        }
        // No document means a player who has earned nothing yet, so this is a success with 0
        // stars. A document without a usable amount also resets the balance, but is reported as a
        // failure.
        if (!read.value->exists) {
            const std::string text = fmt::format("No currency data found for user: {}, initializing with 0 stars", uid);
            Log::Info("{}", text);
            ResetCache();
            return Report(callback, true, text);
        }
        Log::Info("Document exists. Fields in currency/stars document:");
        for (const auto& [name, value] : read.value->fields)
            Log::Info("  Field: {}, Value: {}, Type: {}", name, value.ToText(), value.KindName());
        const CloudValue* amount = read.value->Field(kAmountField);
        if (!amount) {
            const std::string text =
                fmt::format("No 'amount' field found in currency/stars document for user: {}", uid);
            Log::Error("{}", text);
            ResetCache();
            return Report(callback, false, text);
        }
        Log::Info("Found 'amount' field. Value: {}, Type: {}", amount->ToText(), amount->KindName());
        const std::optional<int> stars = ReadAmount(*amount);
        if (!stars) {
            ResetCache();
            return Report(callback, false,
                          fmt::format("Could not convert amount value to int. Value: {}, Type: {}", amount->ToText(),
                                      amount->KindName()));
        }
        SetCache(*stars);
        const std::string text = fmt::format("Successfully loaded {} stars for user: {}", *stars, uid);
        Log::Info("{}", text);
        Report(callback, true, text);
    });
}

std::optional<int> CurrencyManagerSO::ReadAmount(const CloudValue& amount) const {
    if (const auto* whole = amount.As<std::int64_t>()) {
        // The comparison just picks the log text: 5 fits and is an int, while 3000000000 is
        // limited to 2147483647.
        if (Saturated(*whole) == *whole)
            Log::Info("Amount is int: {}", *whole);
        else
            Log::Info("Amount is long, converted to int: {}", Saturated(*whole));
        return Saturated(*whole);
    }
    // NaN is kept out because converting it to an integer is undefined; it falls through to the
    // error at the end.
    if (const auto* real = amount.As<double>(); real && !std::isnan(*real)) {
        constexpr double kLimit = 4e18; // Far beyond the 32-bit range, safely inside the 64-bit one.
        // The order matters: fractions are dropped (12.9 gives 12, -12.9 gives -12), then the
        // value is clamped while still a double, because casting one outside the 64-bit range is
        // undefined. So 1e300 becomes 4e18, then 2147483647.
        const int stars = Saturated(static_cast<std::int64_t>(std::clamp(std::trunc(*real), -kLimit, kLimit)));
        Log::Info("Amount is double, converted to int: {}", stars);
        return stars;
    }
    // Text such as " +15 " is read as 15; text that doesn't parse goes on to the error below.
    if (const auto* text = amount.As<std::string>())
        if (const std::optional<std::int64_t> parsed = ParseWholeNumber(*text)) {
            Log::Info("Amount is string, parsed to int: {}", Saturated(*parsed));
            return Saturated(*parsed);
        }
    Log::Error("Could not convert amount value to int. Value: {}, Type: {}", amount.ToText(), amount.KindName());
    return std::nullopt;
}

void CurrencyManagerSO::UpdateCurrencyInFirestore(int delta, std::string currencyType,
                                                  std::function<void(bool)> callback) {
    if (!FirebaseBootstrap2::IsAuthenticated()) {
        Log::Warning("{}", kNotSignedIn);
        return Report(callback, false);
    }
    const std::optional<DocumentRef> user = GetUserDocument();
    if (!user) {
        Log::Error("{}", kNoUserDocument);
        return Report(callback, false);
    }
    NotifyPlayer(fmt::format("Increasing currency by {} {}", delta, currencyType));
    const DocumentRef document = CurrencyDocument(*user, currencyType);
    // Sends the difference rather than a total worked out from the local balance, so additions
    // from two devices add up instead of one overwriting the other. The merge keeps the document's
    // other fields.
    Store().Set(document, {{std::string(kAmountField), CloudIncrement{delta}}}, SetMode::Merge,
                [this, delta, currencyType, callback = std::move(callback)](CloudOutcome outcome) {
                    if (!outcome.Ok()) {
                        // A cancelled write tells the player before its caller hears; a failed one after.
                        const bool isCancelled = outcome.status == CloudStatus::Cancelled;
                        const std::string text = isCancelled ? fmt::format("Error updating currency: {}", outcome.error)
                                                             : fmt::format("Error loading currency: {}", outcome.error);
                        Log::Error("{}", text);
                        if (isCancelled)
                            NotifyPlayer(text);
                        Report(callback, false);
                        if (!isCancelled)
                            NotifyPlayer(text);
                        return;
                    }
                    const std::string text =
                        fmt::format("Successfully increased currency by {} {}", delta, currencyType);
                    Log::Info("{}", text);
                    // The callback runs before the local balance changes: with 10 stars and a
                    // delta of 3, GetCurrentStars still gives 10 inside it.
                    Report(callback, true);
                    NotifyPlayer(text);
                    ApplyCommittedIncrement(delta, currencyType);
                });
}

// Adds the write to the caller's transaction and leaves the local balance alone.
// ApplyCommittedIncrement belongs after the commit: a transaction body can be run again, and a
// change made inside it would count twice.
CloudOutcome CurrencyManagerSO::IncrementInTransaction(CloudTransaction& transaction, const DocumentRef& user,
                                                       std::int64_t delta, std::string_view currencyType) {
    return transaction.Set(CurrencyDocument(user, currencyType), {{std::string(kAmountField), CloudIncrement{delta}}},
                           SetMode::Merge);
}

void CurrencyManagerSO::ApplyCommittedIncrement(int delta, std::string_view currencyType) {
    // Stars are the one currency with a local balance here; for other types the stored amount is
    // all there is.
    if (!playerStars || currencyType != kStars)
        return;
    // Adds to the local balance without reading the store again: 10 with a delta of 3 becomes 13.
    // An amount changed elsewhere shows up at the next load.
    const int amount = SaturatedSum(playerStars->Value(), delta);
    SetCache(amount);
    Log::Info("Successfully updated local stars to {} for user: {}", amount,
              FirebaseBootstrap2::user() ? FirebaseBootstrap2::user()->uid : "");
}

} // namespace varnel
