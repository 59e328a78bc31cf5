#pragma once
// How the renderer's threads use the allocator. Rasters are made on worker threads and freed on the frame
// thread; with an arena per thread, what a worker freed stays kept for it (tens of megabytes over a
// session). The drawing threads share one arena instead, and free pages are handed back after a screen
// is made.

namespace rt {

// Before the first drawing thread starts: threads started from now on share the main arena.
void shareOneArena();
// Hands free heap pages back to the system (a few milliseconds at most; for the gaps between frames).
void giveBackFreePages();

} // namespace rt
