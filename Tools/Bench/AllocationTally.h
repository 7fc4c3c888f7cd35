#pragma once

namespace varnel {

/// Counts what the calling thread allocates through the C++ allocator while it lives, to show that a question
/// allocates nothing. Memory that a library takes through an allocator of its own is not counted.
class AllocationTally {
public:
    AllocationTally();
    ~AllocationTally();
    AllocationTally(const AllocationTally&) = delete;
    AllocationTally& operator=(const AllocationTally&) = delete;

    [[nodiscard]] int Count() const { return _count; }

private:
    int _count = 0;
};

} // namespace varnel
