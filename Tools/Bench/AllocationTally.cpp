#include "Tools/Bench/AllocationTally.h"

#include <cstdlib>
#include <new>

// The global allocator of the programs that measure the game (the developer's tool and the tests; never the game),
// which the tally open on the thread counts. Kept alone in this file so that no caller sees these definitions when it
// is compiled.
namespace {
thread_local int* openTally = nullptr;
} // namespace

// Every unaligned form is replaced, so that whatever allocates through one form and frees through another meets the
// same heap. The aligned forms are left to the library.
namespace {

void* Allocate(std::size_t size) noexcept {
    if (openTally)
        ++*openTally;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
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
