/*
 * Hands out indices from one shared atomic counter, so a thread that draws quick pieces takes more
 * of them. The calling thread works too, then joins the helpers, since they use its locals by
 * reference.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ParallelFor {

namespace {

// Below this many pieces a thread costs more than it saves.
constexpr qsizetype kPiecesPerThread = 32;
constexpr int kMostThreads = 8;

} // namespace

void run(qsizetype count, const std::function<void(qsizetype)>& work, int threads) {
    if (threads <= 0)
        threads = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads);
    // Rounds down, also for a requested number: 100 pieces allow 3 threads, 63 only 1.
    threads = int(std::min<qsizetype>(threads, count / kPiecesPerThread));
    if (threads <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<qsizetype> next{0};
    const auto drain = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(drain);
    drain();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace ParallelFor
