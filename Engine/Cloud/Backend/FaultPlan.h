#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// What a test makes of one call.
enum class FaultKind {
    Fail,   ///< The call fails with "Injected fault" and has no effect.
    Cancel, ///< The call is cancelled and has no effect.
    Delay,  ///< The call works, and its answer arrives `frames` frames later than it would.
};

struct Fault {
    FaultKind kind = FaultKind::Fail;
    /// The service's nth call, counting from 0 in the order the service runs them; empty for any.
    std::optional<int> call;
    /// Only calls of this operation ("Get", "Set", ...); empty for any.
    std::string operation;
    int frames = 0;
};

/// The faults a test has planned for one service. Each fault applies once, to the first call that matches it.
/// Any thread may use it.
class FaultPlan {
public:
    static constexpr std::string_view kInjectedFault = "Injected fault";

    void Add(Fault fault);
    void Clear();

    /// Counts a call and hands back the fault planned for it, if any.
    [[nodiscard]] std::optional<Fault> Next(std::string_view operation);
    /// Calls counted so far.
    [[nodiscard]] int Calls() const;

private:
    mutable std::mutex _mutex;
    std::vector<Fault> _faults;
    int _calls = 0;
};

} // namespace varnel
