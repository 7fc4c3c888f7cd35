#include "Tests/Engine/Physics/AllocationTally.h"

#include <cstdlib>
#include <new>

// The test program's global allocator, which the tally open on the thread counts. Kept alone in this file so that
// no caller sees these definitions when it is compiled.
namespace {
thread_local int* openTally = nullptr;
} // namespace

void* operator new(std::size_t size) {
    if (openTally)
        ++*openTally;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace varnel {

AllocationTally::AllocationTally() {
    openTally = &_count;
}

AllocationTally::~AllocationTally() {
    openTally = nullptr;
}

} // namespace varnel
