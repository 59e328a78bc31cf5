#pragma once
// Makes sound samples on a thread of its own, so that a long sound never holds up the frame loop. Asked
// sounds are made shortest first (an effect asked while a long music is waiting comes before it); what
// is made waits until the frame loop takes it. Destroying the worker drops what was not started and
// stops the sound in the making at its next look at the stop request, then joins the thread.

#include "platform/sdl/MixerDevice.hpp"
#include "runtime/library/Symbol.hpp"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rt {

class SampleWorker {
public:
    // Runs on the worker: the samples of a sound, or anything once a stop is requested (then dropped).
    using Make = std::function<StereoSamples(const SoundDef&, std::stop_token)>;
    using Made = std::pair<std::string, std::shared_ptr<const StereoSamples>>;

    explicit SampleWorker(Make make);
    ~SampleWorker(); // stops and joins
    SampleWorker(const SampleWorker&) = delete;
    SampleWorker& operator=(const SampleWorker&) = delete;

    // Queues a sound under key; `frames` (its length) orders the queue.
    void request(std::string key, SoundDef sound, std::size_t frames);
    // What was made since the last call, in the order it was made.
    std::vector<Made> takeMade();

private:
    void run(std::stop_token stop);

    Make make_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<std::size_t, std::pair<std::string, SoundDef>> queue_; // shortest first
    std::vector<Made> made_;
    std::jthread thread_; // last: joined before the queues go
};

} // namespace rt
