/*
 * Runs one worker thread, started by the first library added, that takes jobs from a queue and
 * draws them outside the lock. Emoji pictures stay in LookPainter's shared store, while caption
 * rasters wait in a list until the renderer collects them. One mutex guards the queue, that list
 * and the stop and hold flags.
 */
#include "render/LookPreparer.hpp"

#include "render/HeapUse.hpp"
#include "render/LookPainter.hpp"
#include "render/TextPainter.hpp"

#include <cstdint>
#include <set>
#include <tuple>

namespace rt {

TextStyle captionStyle(const Look& look, int bucket) {
    return TextStyle{0, 0, look.captionSize, look.captionColor, TextAlign::Center, false, true, bucket};
}

// Queued jobs are dropped, but a drawing already under way is waited for, since join returns only
// when the worker does.
LookPreparer::~LookPreparer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void LookPreparer::add(const LibraryPtr& library) {
    if (!library) return;
    std::set<std::string> emoji;
    std::set<std::tuple<std::string, double, std::uint32_t>> captions; // text, size and colour set its style
    std::vector<Job> jobs, captionJobs;
    for (const auto& [name, symbol] : library->symbols) {
        const auto queue = [&](const Look& look) {
            if (!look.paint || !look.pngFrames.empty()) return;
            if (!look.emoji.empty() && emoji.insert(look.emoji).second) jobs.push_back({look.emoji, {}});
            if (look.caption.empty() || look.caption.find('{') != std::string::npos) return;
            const Color& c = look.captionColor;
            // Packs the channels into one ordered key: 255, 128, 0, 255 becomes 0xFF8000FF.
            const std::uint32_t colour = std::uint32_t(c.r) << 24 | c.g << 16 | c.b << 8 | c.a;
            if (captions.insert({look.caption, look.captionSize, colour}).second)
                captionJobs.push_back({{}, {look.caption, captionStyle(look, 0), {}}});
        };
        if (symbol.hasLook) queue(symbol.look);
        for (const auto& frameLook : symbol.frameLooks)
            queue(frameLook.look);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& job : jobs)
            jobs_.push_back(std::move(job));
        for (Job& job : captionJobs)
            jobs_.push_back(std::move(job));
        // The thread is joinable from its first start until destruction, so later libraries reuse
        // it.
        if (!worker_.joinable()) {
            shareOneArena();
            worker_ = std::thread([this] { work(); });
        }
    }
    wake_.notify_one();
}

void LookPreparer::hold(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

void LookPreparer::collect(const std::function<void(Prepared&)>& take) {
    std::vector<Prepared> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the list out keeps the lock short: `take` runs unlocked, so the worker can go
        // on storing captions meanwhile.
        ready.swap(done_);
    }
    for (Prepared& p : ready)
        take(p);
}

void LookPreparer::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Stop is tested apart from the hold, so that destruction while held still wakes the
            // worker and ends it.
            wake_.wait(lock, [this] { return stop_ || (!held_ && !jobs_.empty()); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (!job.emoji.empty()) {
            LookPainter::prepareEmoji(job.emoji);
            continue;
        }
        job.caption.raster = TextPainter::paint(job.caption.caption, job.caption.style, 1);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        done_.push_back(std::move(job.caption));
    }
}

} // namespace rt
