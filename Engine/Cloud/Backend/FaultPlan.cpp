/*
 * Keeps the planned faults and a call counter under one mutex, and tries the faults in the order
 * they were added.
 */
#include "Engine/Cloud/Backend/FaultPlan.h"

#include <algorithm>

namespace varnel {

void FaultPlan::Add(Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void FaultPlan::Clear() {
    const std::lock_guard lock(_mutex);
    _faults.clear();
    _calls = 0;
}

std::optional<Fault> FaultPlan::Next(std::string_view operation) {
    const std::lock_guard lock(_mutex);
    // Counts even when no fault matches. A fault for call 2 of "Set" needs the third call to be a
    // "Set"; if that is a "Get", the count moves past it.
    const int call = _calls++;
    const auto matches = [&](const Fault& fault) {
        return (!fault.call || *fault.call == call) && (fault.operation.empty() || fault.operation == operation);
    };
    const auto found = std::ranges::find_if(_faults, matches);
    if (found == _faults.end())
        return std::nullopt;
    Fault fault = std::move(*found);
    _faults.erase(found);
    return fault;
}

int FaultPlan::Calls() const {
    const std::lock_guard lock(_mutex);
    return _calls;
}

} // namespace varnel
