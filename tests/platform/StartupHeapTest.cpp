/*
 * Calls StartupHeap::prepare(), then checks the C library's heap from two sides: mallinfo2() for
 * the free space at its top, and /proc/self/smaps for how many bytes the kernel has flagged for
 * large pages. It skips where the kernel lacks large pages or the address sanitizer is built in.
 */
#include "platform/StartupHeap.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <malloc.h>

namespace {

struct HeapMapping {
    quint64 size = 0;
    bool largePages = false;
};

// The mappings of this process's heap, from the kernel's own account of them.
QList<HeapMapping> heapMappings() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression header(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    QList<HeapMapping> heap;
    bool inHeap = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const auto match = header.match(QString::fromLatin1(line));
        if (match.hasMatch()) {
            // Every mapping's header sets this anew, so a later mapping's VmFlags line is not
            // credited to the heap.
            inHeap = line.endsWith("[heap]");
            if (inHeap)
                heap.append({match.captured(2).toULongLong(nullptr, 16) -
                                 match.captured(1).toULongLong(nullptr, 16),
                             false});
        } else if (inHeap && line.startsWith("VmFlags:")) {
            // "hg" is the kernel's mark for a range advised with MADV_HUGEPAGE.
            heap.last().largePages = line.contains(" hg");
        }
    }
    return heap;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
constexpr bool kOwnAllocator = __has_feature(address_sanitizer);
#else
constexpr bool kOwnAllocator = false;
#endif

} // namespace

TEST(StartupHeap, GrowsTheHeapInOneStepMarkedForLargePages) {
    if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "this kernel offers no large pages";
    if (kOwnAllocator)
        GTEST_SKIP() << "the address sanitizer's allocator replaces the C library's heap";
    StartupHeap::prepare();
    EXPECT_GE(mallinfo2().keepcost, std::size_t(8) << 20); // free at the top of the heap
    // Advice on part of the heap splits it into several mappings, hence a sum. Unreadable smaps
    // leaves 0, which fails below.
    quint64 marked = 0;
    for (const HeapMapping& mapping : heapMappings())
        marked += mapping.largePages ? mapping.size : 0;
    // That free top, less the part before its first 2 MB boundary.
    EXPECT_GE(marked, quint64(6) << 20);
}
