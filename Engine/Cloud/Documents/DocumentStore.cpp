/*
 * Keeps each document as a row of its path, its parent's path and its fields as JSON text, and
 * runs the SQL on the backend. Single calls pass through Refuse first, which answers bad or
 * foreign paths without reaching the database. A transaction instead checks each of its operations
 * in CloudTransaction::Check, and its first failure is remembered, stops later operations and
 * keeps Transact from committing.
 */
#include "Engine/Cloud/Documents/DocumentStore.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr std::string_view kPermissionDenied = "Permission denied: a user reaches only their own documents";
constexpr std::string_view kBadPath = "Invalid path: an id is empty, too long, or holds '/'";

DocumentSnapshot ReadDocument(CloudDatabase& database, const DocumentRef& document) {
    CloudDatabase::Statement select(database, "SELECT fields FROM documents WHERE path = ?1");
    select.Bind(1, document.Path());
    DocumentSnapshot snapshot{.ref = document};
    if (select.Step()) {
        snapshot.exists = true;
        snapshot.fields = DecodeFields(Json::Parse(select.Text(0)));
    }
    return snapshot;
}

void WriteDocument(CloudDatabase& database, const DocumentRef& document, const CloudFields& fields, SetMode mode) {
    CloudFields stored;
    // A missing document reads as no fields, so a merge also creates. With 5 stored, an increment
    // of 3 gives 8 when merging, but 3 when replacing, because the old fields are not read then.
    if (mode == SetMode::Merge) {
        stored = ReadDocument(database, document).fields;
        MergeFields(stored, fields);
    } else {
        stored = ResolveIncrements(fields);
    }
    // The parent's path is stored beside the document's own so that ListCollection finds direct
    // children by equality, leaving out documents nested deeper.
    CloudDatabase::Statement(database, "INSERT OR REPLACE INTO documents (path, parent, fields) VALUES (?1, ?2, ?3)")
        .Bind(1, document.Path())
        .Bind(2, document.Parent().Path())
        .Bind(3, EncodeFields(stored).Dump())
        .Step();
}

// Matches the one path exactly: documents in collections below it stay, and deleting a missing
// document succeeds.
void DeleteDocument(CloudDatabase& database, const DocumentRef& document) {
    CloudDatabase::Statement(database, "DELETE FROM documents WHERE path = ?1").Bind(1, document.Path()).Step();
}

std::vector<DocumentSnapshot> ListCollection(CloudDatabase& database, const CollectionRef& collection) {
    CloudDatabase::Statement select(database, "SELECT path, fields FROM documents WHERE parent = ?1 ORDER BY path");
    select.Bind(1, collection.Path());
    std::vector<DocumentSnapshot> documents;
    while (select.Step()) {
        const std::string path = select.Text(0);
        // An id holds no '/', so what follows the last one is the whole id: "users/u1/saves/a"
        // gives "a". Going through Document() gives each result a reference that carries the
        // collection's validity.
        documents.push_back({.ref = collection.Document(path.substr(path.rfind('/') + 1)),
                             .exists = true,
                             .fields = DecodeFields(Json::Parse(select.Text(1)))});
    }
    return documents;
}

} // namespace

DocumentStore::DocumentStore() : DocumentStore(CloudBackend::ProfileFile(), Auth()) {}

// The authentication is kept by reference and asked again at each call, so it must outlive the
// store.
DocumentStore::DocumentStore(std::filesystem::path databaseFile, const Authentication& authentication)
    : _authentication(authentication), _backend(std::move(databaseFile)) {}

std::string DocumentStore::UserId() const {
    const std::optional<CloudUser>& user = _authentication.CurrentUser();
    return user ? user->uid : "";
}

CloudOutcome DocumentStore::Permit(std::string_view uid, const std::vector<std::string>& ids) {
    // Two ids are needed, so listing "users" itself is refused, while for the user "u1" both
    // "users/u1" and "users/u1/saves" pass. The check for an empty uid keeps a signed-out caller
    // from matching by an empty id.
    const bool isOwn = !uid.empty() && ids.size() >= 2 && ids[0] == kUsersCollection && ids[1] == uid;
    return isOwn ? CloudOutcome{} : CloudOutcome::Failure(std::string(kPermissionDenied));
}

template <class R>
bool DocumentStore::Refuse(const std::vector<std::string>& ids, bool isValid, std::function<void(R)>& callback) {
    // Validity comes first because Permit looks only at the ids, not at the reference's flag.
    CloudOutcome refusal = isValid ? Permit(UserId(), ids) : CloudOutcome::Failure(std::string(kBadPath));
    if (refusal.Ok())
        return false;
    // The callback is moved from only on this path. When Refuse returns false it is untouched, and
    // the caller still passes it to the backend.
    Completions().Reply([callback = std::move(callback), refusal = std::move(refusal)] {
        if (callback)
            callback(R(refusal));
    });
    return true;
}

void DocumentStore::Get(const DocumentRef& document, Callback<DocumentSnapshot> callback) {
    if (Refuse(document.Ids(), document.IsValid(), callback))
        return;
    // The document is captured by value, since the caller's reference may be gone by the time the
    // work runs.
    _backend.Run<CloudResult<DocumentSnapshot>>(
        faults, "Get", [document](CloudDatabase& database, int&) { return ReadDocument(database, document); },
        std::move(callback));
}

void DocumentStore::Set(const DocumentRef& document, CloudFields fields, SetMode mode, WriteCallback callback) {
    if (Refuse(document.Ids(), document.IsValid(), callback))
        return;
    _backend.Run<CloudOutcome>(
        faults, "Set",
        [document, fields = std::move(fields), mode](CloudDatabase& database, int&) {
            // Reading and writing a merge must not let another copy of the game write in between.
            CloudDatabase::WriteTransaction transaction(database);
            WriteDocument(database, document, fields, mode);
            transaction.Commit();
            return CloudOutcome{};
        },
        std::move(callback));
}

void DocumentStore::Delete(const DocumentRef& document, WriteCallback callback) {
    if (Refuse(document.Ids(), document.IsValid(), callback))
        return;
    _backend.Run<CloudOutcome>(
        faults, "Delete",
        [document](CloudDatabase& database, int&) {
            DeleteDocument(database, document);
            return CloudOutcome{};
        },
        std::move(callback));
}

void DocumentStore::List(const CollectionRef& collection, Callback<std::vector<DocumentSnapshot>> callback) {
    if (Refuse(collection.Ids(), collection.IsValid(), callback))
        return;
    _backend.Run<CloudResult<std::vector<DocumentSnapshot>>>(
        faults, "List", [collection](CloudDatabase& database, int&) { return ListCollection(database, collection); },
        std::move(callback));
}

void DocumentStore::Transact(std::function<CloudOutcome(CloudTransaction&)> body, WriteCallback done) {
    _backend.Run<CloudOutcome>(
        faults, "Transaction",
        [this, uid = UserId(), body = std::move(body)](CloudDatabase& database, int& extraFrames) {
            CloudDatabase::WriteTransaction writes(database);
            CloudTransaction transaction(*this, database, uid, extraFrames);
            CloudOutcome outcome = body(transaction);
            // Looked at before the body's own outcome, so a body that ignored a failed Set and
            // returned success still ends here, with the first error. Each return above Commit()
            // leaves the writes uncommitted.
            if (transaction._failure)
                return *transaction._failure;
            if (!outcome.Ok())
                return outcome;
            // The commit draws its own fault, and only after the body has succeeded. The empty
            // reference is a filler: Check skips the path for "Commit".
            if (CloudOutcome commit = transaction.Check("Commit", DocumentRef()); !commit.Ok())
                return commit;
            writes.Commit();
            return CloudOutcome{};
        },
        std::move(done));
}

CloudOutcome CloudTransaction::Check(std::string_view operation, const DocumentRef& document) {
    // Returning before Next() means that operations after a failure use up no planned faults.
    if (_failure)
        return *_failure;
    CloudOutcome outcome;
    if (const std::optional<Fault> fault = _store.faults.Next(operation)) {
        if (fault->kind == FaultKind::Fail)
            outcome = CloudOutcome::Failure(std::string(FaultPlan::kInjectedFault));
        else if (fault->kind == FaultKind::Cancel)
            outcome = CloudOutcome::Cancellation();
        else
            _extraFrames += fault->frames;
    }
    if (outcome.Ok() && operation != "Commit")
        outcome = document.IsValid() ? DocumentStore::Permit(_uid, document.Ids())
                                     : CloudOutcome::Failure(std::string(kBadPath));
    if (!outcome.Ok())
        _failure = outcome;
    return outcome;
}

CloudResult<DocumentSnapshot> CloudTransaction::Get(const DocumentRef& document) {
    if (CloudOutcome check = Check("Get", document); !check.Ok())
        return check;
    try {
        return ReadDocument(_database, document);
    } catch (const std::exception& error) {
        // Recording the error, not just returning it, is what stops the commit when the body drops
        // the result.
        _failure = CloudOutcome::Failure(error.what());
        return *_failure;
    }
}

CloudOutcome CloudTransaction::Set(const DocumentRef& document, const CloudFields& fields, SetMode mode) {
    if (CloudOutcome check = Check("Set", document); !check.Ok())
        return check;
    try {
        // A merge reads through the same open transaction, so it builds on earlier writes: two
        // merged increments of 1 on a stored 5 give 7.
        WriteDocument(_database, document, fields, mode);
        return {};
    } catch (const std::exception& error) {
        _failure = CloudOutcome::Failure(error.what());
        return *_failure;
    }
}

CloudOutcome CloudTransaction::Delete(const DocumentRef& document) {
    if (CloudOutcome check = Check("Delete", document); !check.Ok())
        return check;
    try {
        DeleteDocument(_database, document);
        return {};
    } catch (const std::exception& error) {
        _failure = CloudOutcome::Failure(error.what());
        return *_failure;
    }
}

} // namespace varnel
