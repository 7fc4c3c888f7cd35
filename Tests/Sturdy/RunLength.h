#pragma once

#include <cstdlib>

namespace varnel {

/// A length of run from the environment, so that the long runs are the short ones by hand: the fallback when the
/// variable is unset or not a number.
inline double EnvironmentNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return *end == '\0' ? value : fallback;
}

} // namespace varnel
