#pragma once
// A call that may never return (a display server or a sound sink that stopped answering), made on a
// thread of its own and waited for up to a bound. Past the bound the thread is left to the call, and
// what it returns then is dropped. The thread touches only the call and a result both sides share on
// the heap, so a program that exits meanwhile destroys nothing it still uses.

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace rt {

// What `call` returned, or nothing when it had not returned within `bound`.
template <class Call>
std::optional<std::invoke_result_t<Call>> waitWithin(std::chrono::milliseconds bound, Call call) {
    using Result = std::invoke_result_t<Call>;
    struct Shared {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, call = std::move(call)]() mutable {
        Result result = call();
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->ended.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    shared->ended.wait_for(lock, bound, [&] { return shared->result.has_value(); });
    return shared->result;
}

// The same for a call into SDL, whose error text of the thread SDL frees only for threads of its own.
template <class Call>
std::optional<std::invoke_result_t<Call>> callWithin(std::chrono::milliseconds bound, Call call) {
    return waitWithin(bound, [call = std::move(call)]() mutable {
        auto result = call();
        SDL_TLSCleanup();
        return result;
    });
}

} // namespace rt
