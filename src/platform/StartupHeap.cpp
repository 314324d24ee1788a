#include "StartupHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace StartupHeap {

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;
constexpr std::size_t kLargePage = 2 * kMiB;
constexpr std::size_t kGrowthStep = 16 * kMiB;
constexpr std::size_t kLargestHeapBlock = 8 * kMiB;
constexpr std::size_t kPage = 4096;

std::uintptr_t roundUp(std::uintptr_t address, std::size_t step) {
    return (address + step - 1) & ~std::uintptr_t(step - 1);
}

} // namespace

void prepare() {
    // Blocks up to 8 MB (window pictures) come from the heap; the heap grows in large steps and
    // keeps what is freed at its top rather than handing it back and faulting it in again.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TOP_PAD, kGrowthStep);
    mallopt(M_TRIM_THRESHOLD, 4 * kGrowthStep);
    // A block larger than the free top of the heap makes it grow by the whole step now (the
    // volatile keeps the compiler from dropping an allocation that is never used).
    if (mallinfo2().keepcost < kLargestHeapBlock) {
        void* volatile probe = std::malloc(kLargestHeapBlock - kPage);
        std::free(probe);
    }
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = roundUp(heapEnd - mallinfo2().keepcost, kLargePage);
    if (heapEnd > first)
        madvise(reinterpret_cast<void*>(first), heapEnd - first, MADV_HUGEPAGE);
}

} // namespace StartupHeap
