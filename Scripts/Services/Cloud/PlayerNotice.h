#pragma once

#include <string>
#include <string_view>

namespace varnel {

/// Shows the text as an Info notification when the scenes have a notification manager; otherwise nothing.
void NotifyPlayer(std::string_view text);
/// The same on the next drain of UIDefer, from any thread.
void NotifyPlayerLater(std::string text);

} // namespace varnel
