/*
 * Turns queued sounds into samples on one thread. A single mutex guards both the queue and the
 * finished list; it is released while make_ runs, so request() and takeMade() do not wait for a
 * sound to be made.
 */
#include "platform/sdl/SampleWorker.hpp"

namespace rt {

SampleWorker::SampleWorker(Make make)
    : make_(std::move(make)), thread_([this](std::stop_token stop) { run(stop); }) {}

SampleWorker::~SampleWorker() = default; // the thread, destroyed first, is asked to stop and joined

void SampleWorker::request(std::string key, SoundDef sound, std::size_t frames) {
    {
        std::lock_guard lock(mutex_);
        // Sounds of equal length keep the order they were asked in.
        queue_.emplace(frames, std::pair{std::move(key), std::move(sound)});
    }
    wake_.notify_one();
}

std::vector<SampleWorker::Made> SampleWorker::takeMade() {
    std::lock_guard lock(mutex_);
    return std::exchange(made_, {});
}

void SampleWorker::run(std::stop_token stop) {
    for (;;) {
        std::pair<std::string, SoundDef> job;
        {
            std::unique_lock lock(mutex_);
            // A stop request ends this wait too, perhaps with the queue empty, so it is checked
            // before begin() is used.
            wake_.wait(lock, stop, [&] { return !queue_.empty(); });
            if (stop.stop_requested()) return;
            auto first = queue_.begin();
            job = std::move(first->second);
            queue_.erase(first);
        }
        auto samples = std::make_shared<const StereoSamples>(make_(job.second, stop));
        if (stop.stop_requested()) return;
        std::lock_guard lock(mutex_);
        made_.emplace_back(std::move(job.first), std::move(samples));
    }
}

} // namespace rt
