#include "render/RasterPool.hpp"

#include "render/HeapUse.hpp"

#include <algorithm>

namespace rt {

namespace {
// Batches this small are made on the calling thread: waking helpers costs more than they would save
// (on a busy machine a helper's wake-up can take longer than the raster itself).
constexpr std::size_t kAlone = 2;
} // namespace

unsigned RasterPool::defaultHelpers() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min(cores - 1, 7u);
}

RasterPool::RasterPool(unsigned helpers) : helpers_(helpers) {}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

// Takes the next job of the batch and runs it unlocked; false when none is left to take.
bool RasterPool::runOne(std::unique_lock<std::mutex>& lock) {
    if (!batch_ || next_ >= batch_->size()) return false;
    std::function<void()>& job = (*batch_)[next_++];
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    if (--running_ == 0 && next_ >= batch_->size()) finished_.notify_all();
    return true;
}

void RasterPool::run(std::vector<std::function<void()>>& jobs) {
    if (jobs.empty()) return;
    if (jobs.size() <= kAlone || helpers_ == 0) {
        for (auto& job : jobs)
            job();
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    startHelpers();
    batch_ = &jobs;
    next_ = 1; // the first is this thread's own
    ++running_;
    wake_.notify_all();
    lock.unlock();
    jobs.front()();
    lock.lock();
    --running_;
    while (runOne(lock)) {
    }
    finished_.wait(lock, [this] { return running_ == 0; });
    batch_ = nullptr;
}

void RasterPool::startHelpers() {
    if (threads_.size() < helpers_) shareOneArena();
    while (threads_.size() < helpers_)
        threads_.emplace_back([this] { help(); });
}

void RasterPool::help() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (batch_ && next_ < batch_->size()); });
        if (stop_) return;
        runOne(lock);
    }
}

} // namespace rt
