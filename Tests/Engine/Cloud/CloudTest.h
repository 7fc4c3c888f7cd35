#pragma once

#include "Engine/Cloud/Documents/DocumentStore.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {

/// A world whose cloud services answer in it; helpers wait for an answer.
class CloudTest : public WorldTest {
protected:
    /// Starts a call with a callback and steps until its answer, which a simulated world gives a fixed number of
    /// frames later.
    template <class Result, class Start>
    Result Await(Start start) {
        std::optional<Result> result;
        start([&result](Result answer) { result = std::move(answer); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 1)) << "no answer";
        return result.value_or(Result{});
    }

    /// Signs in a new anonymous user; its id.
    std::string SignInGuest() {
        const auto result = Await<CloudResult<CloudUser>>([](auto done) { Auth().SignInAnonymously(done); });
        EXPECT_TRUE(result.Ok()) << result.error;
        return result.value ? result.value->uid : "";
    }

    [[nodiscard]] static DocumentRef UserDocument() {
        return CollectionRef("users").Document(Auth().CurrentUser() ? Auth().CurrentUser()->uid : "");
    }

    CloudOutcome Write(const DocumentRef& document, CloudFields fields, SetMode mode = SetMode::Replace) {
        return Await<CloudOutcome>([&](auto done) { Store().Set(document, std::move(fields), mode, done); });
    }

    DocumentSnapshot Read(const DocumentRef& document) {
        const auto result = Await<CloudResult<DocumentSnapshot>>([&](auto done) { Store().Get(document, done); });
        EXPECT_TRUE(result.Ok()) << result.error;
        return result.value.value_or(DocumentSnapshot{});
    }
};

} // namespace varnel
