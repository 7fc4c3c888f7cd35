#pragma once

namespace varnel {

/// Gives the memory that ended worlds freed back to the system, where the C library can, so that a process which
/// plays one game after another holds no more than a fresh one would.
void ReturnFreedMemory();

} // namespace varnel
