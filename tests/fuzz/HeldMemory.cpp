#include "HeldMemory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The fuzzing program counts what operator new holds, so that a reader that believes a damaged length and reserves for
// it is caught whether or not the machine has the memory. The memory is malloc's, as it would be without the count.
namespace {

std::atomic<std::size_t> held{0}, peak{0};

void* TryAllocate(std::size_t size) noexcept {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) return nullptr;
    const std::size_t now =
        held.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) + malloc_usable_size(memory);
    for (std::size_t top = peak.load(std::memory_order_relaxed);
         now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed);) {
    }
    return memory;
}

void* Allocate(std::size_t size) {
    if (void* memory = TryAllocate(size)) return memory;
    throw std::bad_alloc();
}

void Free(void* memory) noexcept {
    if (!memory) return;
    held.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

std::size_t ostrel::HeldBytes() { return held.load(std::memory_order_relaxed); }
std::size_t ostrel::PeakBytes() { return peak.load(std::memory_order_relaxed); }
void ostrel::ResetPeak() { peak.store(held.load(std::memory_order_relaxed), std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
