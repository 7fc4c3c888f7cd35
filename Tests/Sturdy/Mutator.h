#pragma once

#include "Engine/Core/Json.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace varnel {

/// Damages texts the way disks, editors and hand edits do, each case from its seed: cut short, bytes flipped, a
/// value swapped for one of another kind or an absurd size, a field dropped. JSON that does not parse is only cut
/// and flipped.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// One damaged copy of `text`, and what was done to it, for the failure message.
    struct Mutation {
        std::string text;
        std::string what;
    };
    [[nodiscard]] Mutation Mutate(std::string_view text);

    [[nodiscard]] std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
    }

private:
    [[nodiscard]] Mutation Truncate(std::string_view text);
    [[nodiscard]] Mutation FlipBytes(std::string_view text);
    [[nodiscard]] Mutation ChangeValue(const Json& json);
    [[nodiscard]] Mutation DropField(const Json& json);

    std::mt19937_64 _random;
};

/// Ends the process, naming the case, when a case runs longer than its allowance: a hang fails as loudly as a
/// crash instead of stalling the run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds allowance);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Starts the allowance of a new case.
    void Begin(std::string description);

private:
    void Watch();

    std::chrono::seconds _allowance;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _case;
    std::chrono::steady_clock::time_point _deadline;
    bool _isDone = false;
    std::thread _thread;
};

} // namespace varnel
