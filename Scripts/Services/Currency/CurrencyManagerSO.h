#pragma once

#include "Engine/Cloud/Documents/DocumentStore.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Services/Cloud/ServiceCallback.h"

namespace varnel {

/// The player's stars. The balance lives in the cloud, in users/{uid}/currency/stars, field "amount", and changes only
/// by increments the store applies, so that changes from several places never overwrite each other. `playerStars`
/// caches it for the screens; a balance beyond the 32-bit range reads as its nearest end. Every callback runs on the
/// main thread, before the cache changes; the new amount follows through OnStarsChanged.
class CurrencyManagerSO : public SingletonAsset<CurrencyManagerSO> {
public:
    static constexpr std::string_view USERS_COLLECTION_NAME = "users";
    static constexpr std::string_view CURRENCY_COLLECTION_NAME = "currency";

    /// The new cached amount, after every load that sets the cache and every completed change of the stars.
    Event<int> OnStarsChanged;

    /// Reads the balance into the cache. A missing document is 0 stars, with success; a missing or unreadable
    /// "amount" resets the cache to 0 and fails; a failed read leaves the cache as it was.
    void LoadStarsCurrencyFromFirestore(ServiceCallback callback);
    /// Adds `delta` (negative to spend) on the server, then to the cache when the currency is "stars".
    void UpdateCurrencyInFirestore(int delta, std::string currencyType, std::function<void(bool)> callback);

    [[nodiscard]] bool HasEnoughStars(int requiredAmount) const;
    /// 0 without a cache variable.
    [[nodiscard]] int GetCurrentStars() const;
    /// Empty, with a warning, when nobody is signed in.
    [[nodiscard]] std::optional<std::string> GetCurrentUserId() const;
    [[nodiscard]] std::optional<DocumentRef> GetUserDocument() const;
    /// A listener for the second start-up component's ready event: stops listening and loads the balance. The boot
    /// sequence loads it already, so nothing adds it.
    void OnFirebaseReady();

    /// For a change that must be one with others in a transaction: adds `delta` to the currency's "amount" there.
    static CloudOutcome IncrementInTransaction(CloudTransaction& transaction, const DocumentRef& user,
                                               std::int64_t delta, std::string_view currencyType);
    /// Moves the cache for a change that a transaction has committed, as a completed increment would.
    void ApplyCommittedIncrement(int delta, std::string_view currencyType);

private:
    void Initialize() override;
    void Deinitialize() override;
    void ResetCache();
    void SetCache(int amount);
    /// The amount as the cache takes it, or empty with an error logged.
    [[nodiscard]] std::optional<int> ReadAmount(const CloudValue& amount) const;

    Handle<IntVariable> playerStars;

    VARNEL_CLASS(CurrencyManagerSO, CustomAsset, playerStars)
};

} // namespace varnel
