#pragma once

#include "Scripts/Core/Startup/GameManager.h"

#include <fmt/format.h>

#include <iterator>

namespace varnel {

/// Writes a live value into the debug overlay's "swing" panel. Short texts are formatted on the stack, so the swing's
/// per-step paths stay free of allocations; without a game manager nothing is formatted.
template <class... Args>
void SetSwingLabel(std::string_view key, fmt::format_string<const Args&...> format, const Args&... args) {
    const Handle<GameManager> manager = GameManager::Instance();
    if (!manager)
        return;
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), format, args...);
    manager->SetLabel(key, {text.data(), text.size()}, "swing");
}

} // namespace varnel
