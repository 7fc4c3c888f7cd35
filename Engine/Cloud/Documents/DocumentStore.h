#pragma once

#include "Engine/Cloud/Documents/CloudValue.h"
#include "Engine/Cloud/Documents/DocumentPath.h"
#include "Engine/Cloud/SignIn/Authentication.h"

namespace varnel {

class DocumentStore;

/// A document as read: `exists` is false for one never written or deleted.
struct DocumentSnapshot {
    DocumentRef ref;
    bool exists = false;
    CloudFields fields;

    [[nodiscard]] const std::string& Id() const { return ref.Id(); }
    /// Null when the field is missing.
    [[nodiscard]] const CloudValue* Field(std::string_view name) const { return fields.Find(name); }
};

enum class SetMode {
    Replace, ///< The document becomes exactly the fields given.
    Merge,   ///< The fields given change and the rest stay; the document is created when missing.
};

/// The reads and writes of one transaction, made on the store's thread. Reads see the transaction's own writes. A
/// call that fails makes the whole transaction fail, whatever the function then returns.
class CloudTransaction {
public:
    [[nodiscard]] CloudResult<DocumentSnapshot> Get(const DocumentRef& document);
    CloudOutcome Set(const DocumentRef& document, const CloudFields& fields, SetMode mode = SetMode::Replace);
    CloudOutcome Delete(const DocumentRef& document);

private:
    friend class DocumentStore;
    CloudTransaction(DocumentStore& store, CloudDatabase& database, std::string uid, int& extraFrames)
        : _store(store), _database(database), _uid(std::move(uid)), _extraFrames(extraFrames) {}

    CloudOutcome Check(std::string_view operation, const DocumentRef& document);

    DocumentStore& _store;
    CloudDatabase& _database;
    std::string _uid;
    int& _extraFrames;
    std::optional<CloudOutcome> _failure;
};

/// Collections of documents by path, played locally by the profile's database: typed values, merge writes, atomic
/// increments, listings and transactions. A signed-in user reaches only the documents under "users/{their id}"; any
/// other path, or any path without a user, fails with "Permission denied". Every call answers once, on the main
/// thread (see CloudCompletions), and a call that fails changes nothing. A null callback is allowed. A commit is
/// on disk before its answer. A world service.
class DocumentStore {
public:
    static constexpr std::string_view kUsersCollection = "users";

    template <class T>
    using Callback = std::function<void(CloudResult<T>)>;
    using WriteCallback = std::function<void(CloudOutcome)>;

    /// One per call the store runs, transactions counting each of their reads and writes, then their commit.
    FaultPlan faults;

    /// Over the profile's database, for the user of Auth().
    DocumentStore();
    DocumentStore(std::filesystem::path databaseFile, const Authentication& authentication);

    void Get(const DocumentRef& document, Callback<DocumentSnapshot> callback);
    void Set(const DocumentRef& document, CloudFields fields, SetMode mode, WriteCallback callback);
    void Delete(const DocumentRef& document, WriteCallback callback);
    /// Every document of the collection, by id.
    void List(const CollectionRef& collection, Callback<std::vector<DocumentSnapshot>> callback);

    /// Runs `body` on the store's thread while holding the database's write lock, so nothing else changes what it
    /// read; commits its writes when it returns a value, else rolls them back. `body` must touch nothing but the
    /// transaction and its own values. `done` gets its result on the main thread.
    template <class T>
    void RunTransaction(std::function<CloudResult<T>(CloudTransaction&)> body, Callback<T> done);

private:
    friend class CloudTransaction;

    [[nodiscard]] std::string UserId() const;
    [[nodiscard]] static CloudOutcome Permit(std::string_view uid, const std::vector<std::string>& ids);
    /// Answers at once, on a later frame, when the path is bad or not the user's.
    template <class R>
    bool Refuse(const std::vector<std::string>& ids, bool isValid, std::function<void(R)>& callback);
    void Transact(std::function<CloudOutcome(CloudTransaction&)> body, WriteCallback done);

    const Authentication& _authentication;
    CloudBackend _backend;
};

[[nodiscard]] inline DocumentStore& Store() {
    return Service<DocumentStore>();
}

template <class T>
void DocumentStore::RunTransaction(std::function<CloudResult<T>(CloudTransaction&)> body, Callback<T> done) {
    auto result = std::make_shared<CloudResult<T>>();
    Transact(
        [body = std::move(body), result](CloudTransaction& transaction) -> CloudOutcome {
            *result = body(transaction);
            return *result;
        },
        [result, done = std::move(done)](CloudOutcome outcome) {
            if (!done)
                return;
            done(outcome.Ok() ? std::move(*result) : CloudResult<T>(std::move(outcome)));
        });
}

} // namespace varnel
