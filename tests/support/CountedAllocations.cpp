// The counting global operator new. It is linked into a test program that calls CountedAllocations(), and replaces
// every form of new and delete together, so that no allocation meets a mismatched release.
#include "support/CountedAllocations.h"

#include <cstdlib>
#include <new>

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

int64_t gCountedAllocations = 0;
// One counter per thread, starting at zero when the thread starts. Its constant initial value
// means that touching it from operator new runs no initialiser, which could itself allocate.
thread_local int64_t tCountedAllocations = 0;
thread_local int64_t tCountedBytes = 0;

// Counts before asking malloc, so a request that fails is counted too. It returns null on failure
// and leaves the caller to throw or to pass the null on.
void* CountedAllocate(std::size_t size) {
    ++gCountedAllocations;
    ++tCountedAllocations;
    tCountedBytes += static_cast<int64_t>(size);
    // malloc(0) may return null, which the throwing operator new would take for a lack of memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++gCountedAllocations;
    ++tCountedAllocations;
    tCountedBytes += static_cast<int64_t>(size);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment: 20 bytes aligned to 16 become 35 / 16 *
    // 16 = 32, while the byte count above grew by 20. A size of 0 rounds to 0, and one whole
    // alignment is asked for instead.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = CountedAllocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Counted once, inside the single-object form.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = CountedAllocateAligned(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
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
void operator delete(void* memory, std::align_val_t) noexcept {
    // Memory from aligned_alloc is released by free as well, so the alignment is not needed here.
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace tl::test {

int64_t CountedAllocations() {
    return gCountedAllocations;
}

int64_t CountedAllocationsOnThisThread() {
    return tCountedAllocations;
}

int64_t CountedBytesOnThisThread() {
    return tCountedBytes;
}

}  // namespace tl::test
