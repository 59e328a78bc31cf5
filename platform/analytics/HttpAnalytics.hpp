#pragma once
// Screen views over HTTP: each view is one form POST (v, tid, cid, t=screenview, cd) to a collect
// address, sent by a background thread from a bounded queue, so that a frame never waits for the network.
// A full queue drops the new view; a failed send is dropped quietly.

#include "runtime/services/Analytics.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace rt {

class HttpAnalytics : public Analytics {
public:
    // The build's collect address; empty when the build sends no views.
    static std::string defaultUrl();

    // An empty address, or one that is not plain http:// or https://, leaves the service unavailable.
    explicit HttpAnalytics(std::string collectUrl, std::size_t queueLimit = 64);
    ~HttpAnalytics() override;

    bool available() const override { return available_; }
    void trackScreen(const std::string& propertyId, const std::string& screenName) override;

    // Made once per run from the game's random source.
    const std::string& clientId() const { return clientId_; }
    std::size_t droppedViews() const;
    // Waits until every view queued so far is sent or dropped; false on timeout.
    bool flush(std::chrono::milliseconds timeout);

private:
    struct View {
        std::string propertyId, screenName;
    };
    void run();
    void send(void* curl, const View& view);

    std::string url_, clientId_;
    bool available_ = false;
    std::size_t limit_;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<View> queue_;
    bool busy_ = false;
    std::atomic<bool> stopping_{false};
    std::size_t dropped_ = 0;
    std::thread worker_;
};

} // namespace rt
