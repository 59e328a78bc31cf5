/*
 * Queues screen views on the calling thread and posts them one at a time from a worker thread. The
 * mutex guards the queue, the busy flag and the drop count; wake_ tells the worker of new views or
 * shutdown, and idle_ tells flush that the worker has finished one. The address and client id are
 * set before the worker starts and do not change afterwards, so the worker reads them without the
 * lock.
 */
#include "platform/analytics/HttpAnalytics.hpp"

#include "runtime/Random.hpp"
#include "runtime/services/Navigator.hpp"

#include <curl/curl.h>

#include <cstdio>
#include <random>

#ifndef CW_ANALYTICS_URL
#define CW_ANALYTICS_URL ""
#endif

namespace rt {
namespace {

// One draw from the game's random source seeds the id, so a run's chance shifts by one number only.
std::string makeClientId() {
    // The factor is 2 to the 53rd: a draw of 0.5 gives the seed 4503599627370496.
    std::mt19937_64 bits(static_cast<std::uint64_t>(Random::shared().next() * 9007199254740992.0));
    const std::uint64_t hi = bits(), lo = bits();
    // 32 hex digits, 4 hyphens and the terminator take 37 bytes.
    char id[40];
    // Version 4 form, 8-4-4-4-12 hex digits with the version and variant bits set.
    std::snprintf(id, sizeof id, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0x0fff),
                  static_cast<unsigned>(0x8000 | ((lo >> 50) & 0x3fff)),
                  static_cast<unsigned long long>(lo & 0xffffffffffffULL));
    return id;
}

// Keeps characters such as & and = inside a value from splitting the form: "A&B" becomes "A%26B".
// The buffer belongs to curl and goes back through curl_free, which accepts null.
std::string escaped(CURL* curl, const std::string& s) {
    char* e = curl_easy_escape(curl, s.c_str(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// Claims every byte as handled; a smaller count would make curl fail the transfer, and with no
// callback curl would write the reply to stdout.
size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A send in flight is cut short when the service shuts down.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any nonzero result makes curl abort the transfer.
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::string HttpAnalytics::defaultUrl() {
    return CW_ANALYTICS_URL;
}

HttpAnalytics::HttpAnalytics(std::string collectUrl, std::size_t queueLimit)
    : url_(std::move(collectUrl)), limit_(queueLimit) {
    // An unavailable service returns before drawing a random number or starting a thread.
    available_ = !url_.empty() && Navigator::allowed(url_);
    if (!available_) return;
    clientId_ = makeClientId();
    initCurlOnce();
    worker_ = std::thread([this] { run(); });
}

HttpAnalytics::~HttpAnalytics() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot check its wait condition, miss the change and
        // then sleep through the notification. Views still queued are discarded.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void HttpAnalytics::trackScreen(const std::string& propertyId, const std::string& screenName) {
    if (!available_) return;
    {
        std::lock_guard lock(mutex_);
        // The view being sent has already left the queue and does not count towards the limit.
        if (queue_.size() >= limit_) {
            ++dropped_;
            return;
        }
        queue_.push_back({propertyId, screenName});
    }
    wake_.notify_one();
}

std::size_t HttpAnalytics::droppedViews() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

bool HttpAnalytics::flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Views queued during the wait extend it. An unavailable service has an empty queue and no
    // worker, so this returns true at once.
    return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

void HttpAnalytics::run() {
    CURL* curl = curl_easy_init();
    for (;;) {
        View view;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            view = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so flush never finds the queue empty while a
            // view is still unsent.
            busy_ = true;
        }
        // Runs without the lock, so trackScreen does not wait for the network. Without a curl
        // handle views are taken and discarded, and flush still finishes.
        if (curl) send(curl, view);
    }
    if (curl) curl_easy_cleanup(curl);
    std::lock_guard lock(mutex_);
    busy_ = false;
    idle_.notify_all();
}

void HttpAnalytics::send(void* handle, const View& view) {
    CURL* curl = static_cast<CURL*>(handle);
    const std::string body = "v=1&tid=" + escaped(curl, view.propertyId) +
                             "&cid=" + escaped(curl, clientId_) +
                             "&t=screenview&cd=" + escaped(curl, view.screenName);
    // Clears the options of the previous send but keeps the handle's live connections for reuse.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // Keeps curl's timeouts from using signals, which is needed with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    // Curl calls the progress function only when NOPROGRESS is off; without this line shutdown
    // could wait for the full timeout.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    // A view that cannot be delivered is not worth more than the frame it describes: no retry, no report.
    curl_easy_perform(curl);
}

} // namespace rt
