#pragma once

// Prepares the C library's heap for the window's start-up: called first thing in main(), before
// anything has been allocated in bulk.
//
// Building and painting the window touches some twenty megabytes of fresh memory. Each first
// touch of a 4 KB page is a page fault, and on virtual machines a fault costs tens of
// microseconds: the start-up spent about a fifth of its time in them. The heap is therefore grown
// at once by some twenty megabytes that the kernel may back with 2 MB pages (one fault each), and
// the window's pictures (a megabyte or two each) come from that heap instead of mappings of their
// own. Memory in use grows by about a megabyte at start, and by at most that region later. Where
// the kernel offers no large pages, the request is ignored and the heap behaves as before.
namespace StartupHeap {
void prepare();
}
