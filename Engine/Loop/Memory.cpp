/*
 * Trims the heap under glibc; with other C libraries it does nothing.
 */
#include "Engine/Loop/Memory.h"

#include <malloc.h>

namespace varnel {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace varnel
