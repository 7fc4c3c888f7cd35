#pragma once

#include <functional>
#include <string>

namespace varnel {

/// How a service answers a request: whether it succeeded, and a text for the log or the player.
using ServiceCallback = std::function<void(bool success, std::string message)>;

/// Gives a service's answer to its callback; a null callback is allowed and hears nothing.
template <typename... Parameters, typename... Arguments>
void Report(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace varnel
