#pragma once
// Rasterises a library's looks and fixed captions on a worker thread as soon as the library is known,
// so that the frame that first shows them only blits. The renderer collects what is ready at the start
// of each frame; a look it needs before then is rasterised on the spot as before, with the same pixels.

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
        LibraryPtr library;
        const Look* look = nullptr; // a look at scale 1, or null for a caption
        std::string caption;
        TextStyle style;
        Raster raster;
    };

    LookPreparer() = default;
    ~LookPreparer();
    LookPreparer(const LookPreparer&) = delete;
    LookPreparer& operator=(const LookPreparer&) = delete;

    // Queues every look of the library that draws something (PNG art is read when shown).
    void add(const LibraryPtr& library);
    // Hands every finished raster to `take`, on the calling thread.
    void collect(const std::function<void(Prepared&)>& take);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Prepared> jobs_;
    std::vector<Prepared> done_;
    bool stop_ = false;
    std::thread worker_;
};

// The style a fixed caption is drawn in at the stage's own scale.
TextStyle captionStyle(const Look& look, int bucket);

} // namespace rt
