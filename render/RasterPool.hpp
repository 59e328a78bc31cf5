#pragma once
// Worker threads that rasterise the looks a frame lacks side by side, so that a frame showing many looks
// for the first time waits for the longest of them rather than for their sum. The calling thread works
// on the batch too and returns when all of it is done.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class RasterPool {
public:
    // `helpers` threads besides the caller's, started on the first batch that has work for them.
    explicit RasterPool(unsigned helpers = defaultHelpers());
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // Runs every job, each once, on this thread and the helpers (a batch of one or two on this thread
    // alone); the first runs on this thread. Returns when all have finished.
    void run(std::vector<std::function<void()>>& jobs);

    // One fewer than the machine's processors, at most seven.
    static unsigned defaultHelpers();

private:
    void help();
    void startHelpers();
    bool runOne(std::unique_lock<std::mutex>& lock);

    unsigned helpers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::function<void()>>* batch_ = nullptr;
    std::size_t next_ = 0, running_ = 0;
    bool stop_ = false;
};

} // namespace rt
