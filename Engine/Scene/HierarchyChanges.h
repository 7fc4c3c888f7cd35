#pragma once

#include <cstdint>

namespace varnel {

/// How often the shape of the world's scenes has changed: an object added, removed, moved to another parent or
/// switched on or off, a component added or removed. Whatever mirrors a part of the hierarchy keeps the count it was
/// made at, and is current for as long as the count stays the same.
[[nodiscard]] std::uint64_t HierarchyChanges();

/// Called by the hierarchy on each such change.
void NoteHierarchyChange();

} // namespace varnel
