#pragma once

#include <QtGlobal>

#include <functional>

// Runs independent pieces of work on the processors there are: reading thousands of pages of a
// document at once is bound by the processor, not by the disk.
namespace ParallelFor {

// Calls `work(i)` for every i in [0, count), on up to `threads` threads (the processors there
// are, at most eight, when 0); in this thread alone when there is little to do. Returns once every
// call has returned. `work` must be safe to call from several threads at once.
void run(qsizetype count, const std::function<void(qsizetype)>& work, int threads = 0);

} // namespace ParallelFor
