#pragma once
// Prepares a library's costly drawing on a worker thread as soon as the library is known: the picture of
// each emoji text its looks show (a font lookup and a glyph decode each, shared by every look and scale
// that shows it) and each fixed caption. The frame that first shows a look then only scales the emoji
// into its box; the renderer collects the finished captions at the start of each frame. Anything needed
// before it is ready is made on the spot as before, with the same pixels.

#include "render/Raster.hpp"
#include "render/TextStyle.hpp"
#include "runtime/library/Symbol.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

class LookPreparer {
public:
    struct Prepared {
        std::string caption;
        TextStyle style;
        Raster raster;
    };

    LookPreparer() = default;
    ~LookPreparer();
    LookPreparer(const LookPreparer&) = delete;
    LookPreparer& operator=(const LookPreparer&) = delete;

    // Queues the library's emoji texts, then its fixed captions, each once (PNG art is read when shown).
    void add(const LibraryPtr& library);
    // While held, the worker starts no new job: a frame making its own rasters has the fonts to itself.
    void hold(bool held);
    // Hands every finished caption raster to `take`, on the calling thread.
    void collect(const std::function<void(Prepared&)>& take);

private:
    struct Job {
        std::string emoji; // an emoji text to draw, or empty for the caption
        Prepared caption;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Prepared> done_;
    bool stop_ = false, held_ = false;
    std::thread worker_;
};

// The style a fixed caption is drawn in at the stage's own scale.
TextStyle captionStyle(const Look& look, int bucket);

} // namespace rt
