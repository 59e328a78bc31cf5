// Screen views over HTTP, received by a loopback listener in the test.

#include "HostFixture.hpp"

#include "platform/analytics/HttpAnalytics.hpp"
#include "runtime/services/Services.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A one-thread HTTP listener on 127.0.0.1 and an ephemeral port: records each request body and answers
// 200, or, stalled, takes connections and never answers.
class LoopbackCollector {
public:
    explicit LoopbackCollector(bool stalled = false) : stalled_(stalled) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackCollector() {
        stop_ = true;
        thread_.join();
        for (int c : held_)
            close(c);
        close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // Connections taken and held unanswered, stalled.
    std::size_t connections() const { return connections_; }

    // Waits until `n` bodies have arrived.
    std::vector<std::string> bodies(std::size_t n, std::chrono::milliseconds timeout = 5s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            {
                std::lock_guard lock(mutex_);
                if (bodies_.size() >= n) return bodies_;
            }
            std::this_thread::sleep_for(5ms);
        }
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            if (stalled_) {
                held_.push_back(c);
                ++connections_;
                continue;
            }
            const std::string body = readBody(c);
            const char ok[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)!write(c, ok, sizeof ok - 1);
            close(c);
            std::lock_guard lock(mutex_);
            bodies_.push_back(body);
        }
    }
    static std::string readBody(int c) {
        std::string in;
        char buf[4096];
        for (;;) {
            const auto head = in.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto cl = in.find("Content-Length: ");
                const std::size_t length = cl == std::string::npos ? 0 : std::stoul(in.substr(cl + 16));
                if (in.size() >= head + 4 + length) return in.substr(head + 4, length);
            }
            const ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) return in;
            in.append(buf, static_cast<std::size_t>(n));
        }
    }

    bool stalled_;
    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;
    std::atomic<std::size_t> connections_{0};
    std::mutex mutex_;
    std::vector<std::string> bodies_;
};

std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t amp = body.find('&', at);
        if (amp == std::string::npos) amp = body.size();
        const std::string pair = body.substr(at, amp - at);
        const auto eq = pair.find('=');
        fields[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        at = amp + 1;
    }
    return fields;
}

using AnalyticsHttp = HostFixture;

TEST_F(AnalyticsHttp, HostViewsArriveInOrder) {
    LoopbackCollector collector;
    auto analytics = std::make_shared<rt::HttpAnalytics>(collector.url());
    ASSERT_TRUE(analytics->available());
    rt::Services services;
    services.analytics = analytics;
    rt::installServices(services);
    const std::string id = shell::trackingId();

    start();
    host->showPopup();
    host->trackScreen("Game Win&more"); // escaped as a form value
    const auto bodies = collector.bodies(3);
    ASSERT_EQ(bodies.size(), 3u);
    const char* screens[] = {"Glamworks", "Glamworks1", "CradleweeBabyGamesGame%20Win%26more"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto f = formFields(bodies[i]);
        EXPECT_EQ(f["v"], "1");
        EXPECT_EQ(f["t"], "screenview");
        EXPECT_EQ(f["cd"], screens[i]);
        EXPECT_EQ(f["tid"].empty(), id.empty());
        EXPECT_EQ(f["cid"], analytics->clientId()) << "one client id for the run";
    }
    EXPECT_EQ(analytics->clientId().size(), 36u);
    rt::installServices({});
}

TEST(HttpAnalytics, OnlyWebAddressesMakeTheServiceAvailable) {
    for (const char* url : {"", "ftp://127.0.0.1/collect", "file:///tmp/views", "127.0.0.1:80", "http://"})
        EXPECT_FALSE(rt::HttpAnalytics(url).available()) << url;
    EXPECT_TRUE(rt::HttpAnalytics("https://collect.example/c").available());
}

// A view sent on the frame's thread, or one waited for, would take a send's whole 5 s bound against the
// stalled collector, and a shutdown that let the send run would too; cut short, it ends within about a
// second. The bounds lie far from both, so a busy machine does not decide them; the dropped views are
// counted.
TEST(HttpAnalytics, AStalledNetworkNeverHoldsAFrame) {
    LoopbackCollector stalled(true);
    const auto begin = std::chrono::steady_clock::now();
    {
        rt::HttpAnalytics analytics(stalled.url(), 2);
        for (int i = 0; i < 6; ++i)
            analytics.trackScreen("UA-1", "view" + std::to_string(i));
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 2500ms) << "the views waited for the network";
        // One view may be in flight; the queue holds two; the rest is dropped.
        EXPECT_GE(analytics.droppedViews(), 3u);
        EXPECT_LE(analytics.droppedViews(), 4u);
        // The shutdown comes with a send in flight (the wait only guards against a hang).
        const auto guard = std::chrono::steady_clock::now() + 2s;
        while (stalled.connections() == 0 && std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(stalled.connections(), 1u) << "no send in flight";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 4000ms) << "shutting down cuts the send short";
}

} // namespace
