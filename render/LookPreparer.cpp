#include "render/LookPreparer.hpp"

#include "render/LookPainter.hpp"
#include "render/TextPainter.hpp"

namespace rt {

TextStyle captionStyle(const Look& look, int bucket) {
    return TextStyle{0, 0, look.captionSize, look.captionColor, TextAlign::Center, false, true, bucket};
}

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
    std::vector<Prepared> jobs;
    for (const auto& [name, symbol] : library->symbols) {
        const auto queue = [&](const Look& look) {
            if (!look.paint || !look.pngFrames.empty()) return;
            if (!look.emoji.empty() || look.shape != ShapeKind::None) jobs.push_back({library, &look, {}, {}, {}});
            if (!look.caption.empty() && look.caption.find('{') == std::string::npos)
                jobs.push_back({library, nullptr, look.caption, captionStyle(look, 0), {}});
        };
        if (symbol.hasLook) queue(symbol.look);
        for (const auto& frameLook : symbol.frameLooks)
            queue(frameLook.look);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Prepared& job : jobs)
            jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void LookPreparer::collect(const std::function<void(Prepared&)>& take) {
    std::vector<Prepared> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(done_);
    }
    for (Prepared& p : ready)
        take(p);
}

void LookPreparer::work() {
    for (;;) {
        Prepared job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.raster = job.look ? LookPainter::paint(*job.look, 1) : TextPainter::paint(job.caption, job.style, 1);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        done_.push_back(std::move(job));
    }
}

} // namespace rt
