#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// ostrel-drive counts every allocation, so that `frames` can tell how many a frame makes. The memory is malloc's, as
// it would be without the count; every form that frees with plain delete is replaced, the aligned ones are left alone.
namespace {
std::atomic<std::uint64_t> allocations{0};

void* TryAllocate(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* Allocate(std::size_t size) {
    if (void* memory = TryAllocate(size)) return memory;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t ostrel::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
