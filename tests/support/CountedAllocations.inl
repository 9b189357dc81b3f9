// The counting operator new of one test program; include it in exactly one file (see CountedAllocations.h).
#include "support/CountedAllocations.h"

#include <cstdlib>
#include <new>

namespace {
int64_t gUtilsTestAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++gUtilsTestAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tl::test {

int64_t CountedAllocations() {
    return gUtilsTestAllocations;
}

}  // namespace tl::test
