#pragma once

#include <optional>
#include <string>
#include <utility>

namespace varnel {

/// How an asynchronous cloud call ended.
enum class CloudStatus { Completed, Failed, Cancelled };

[[nodiscard]] constexpr const char* StatusName(CloudStatus status) {
    switch (status) {
    case CloudStatus::Completed: return "Completed";
    case CloudStatus::Failed: return "Faulted";
    case CloudStatus::Cancelled: return "Canceled";
    }
    return "Unknown";
}

/// The end of a call without a value. `error` is empty unless it failed.
struct CloudOutcome {
    CloudStatus status = CloudStatus::Completed;
    std::string error;

    [[nodiscard]] bool Ok() const { return status == CloudStatus::Completed; }
    [[nodiscard]] static CloudOutcome Failure(std::string message) { return {CloudStatus::Failed, std::move(message)}; }
    [[nodiscard]] static CloudOutcome Cancellation() { return {CloudStatus::Cancelled, {}}; }
};

/// The end of a call that yields a `T`; the value is set exactly when the call completed.
template <class T>
struct CloudResult : CloudOutcome {
    CloudResult() = default;
    CloudResult(T result) : value(std::move(result)) {}
    CloudResult(CloudOutcome outcome) : CloudOutcome(std::move(outcome)) {}

    std::optional<T> value;
};

} // namespace varnel
