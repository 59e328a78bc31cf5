#include "app/AutoPlayer.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrontEnds.hpp"
#include "app/InputEvent.hpp"
#include "app/RepeatedPlay.hpp"
#include "app/RunParts.hpp"
#include "app/StopSignals.hpp"
#include "platform/analytics/HttpAnalytics.hpp"
#include "platform/sdl/QuestionProcess.hpp"
#include "platform/sdl/SdlServices.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Event.hpp"
#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/services/Services.hpp"
#include "shell/Host.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

namespace app {
namespace {

// The window's events, each handed on through the one input path; closing the window ends the run.
class WindowPump : public GapSource {
public:
    explicit WindowPump(rt::SdlWindow& window) : window_(window) {
        auto pointer = [](InputEvent (*make)(double, double)) {
            return [make](double x, double y) { deliver(make(x, y)); };
        };
        callbacks_.pointerDown = pointer(&InputEvent::down);
        callbacks_.pointerUp = pointer(&InputEvent::up);
        callbacks_.pointerMove = pointer(&InputEvent::move);
        callbacks_.key = [](int key) {
            if (key == rt::Keys::BACK) deliver(InputEvent::back());
        };
        callbacks_.activate = [] { deliver(InputEvent::activate()); };
        callbacks_.deactivate = [] { deliver(InputEvent::deactivate()); };
    }
    bool gap() override {
        window_.pollEvents(callbacks_);
        return !window_.quitRequested();
    }

private:
    rt::SdlWindow& window_;
    rt::SdlInputCallbacks callbacks_;
};

// Holds the loop to 25 frames a second: each frame gets its 40 ms, and a late frame does not make the
// next ones hurry.
class Pacer {
public:
    void wait() {
        const std::uint64_t frameMs = 1000 / rt::Stage::FRAME_RATE;
        std::uint64_t now = SDL_GetTicks64();
        next_ = next_ == 0 ? now + frameMs : next_ + frameMs;
        if (next_ > now)
            SDL_Delay(static_cast<std::uint32_t>(next_ - now));
        else
            next_ = now;
    }

private:
    std::uint64_t next_ = 0;
};

// The run in the open window, to its exit status.
int play(const Options& o, rt::SdlWindow& window, const rt::SdlServices& sdl) {
    sdl.dialog->setParent(window.window());
    rt::Services services = rt::services();
    services.analytics = std::make_shared<rt::HttpAnalytics>(
        o.analyticsUrl.empty() ? rt::HttpAnalytics::defaultUrl() : o.analyticsUrl);
    rt::installServices(services);
    // A player gets a different game each time unless a seed is asked for.
    if (!o.seed) rt::Random::shared().seed(std::random_device{}());

    RunParts parts;
    if (!parts.start(o)) return 2;
    std::weak_ptr<rt::DisplayObject> host = parts.host();
    StagePicture& picture = parts.picture();
    picture.checkAgainstFullRepaint(o.checkRepaint);

    std::unique_ptr<AutoPlayer> player;
    if (o.autoplay) {
        player = makeRepeatedPlayer({*o.autoplay, o.level, {}}, host, o.repeat);
        if (!player) {
            std::cerr << "cradlewee: the automatic player cannot play " << rt::printable(*o.autoplay) << "\n";
            return 1;
        }
    }

    WindowPump pump(window);
    FrameLoop loop(o.frames);
    loop.addPlatformDelivery([d = sdl.dialog] { d->deliverPending(); });
    loop.addPlatformDelivery([a = sdl.audio] { a->deliverReady(); });
    loop.addPlatformDelivery(shell::deliverModuleLoads);
    loop.setGapEnd([&picture] { picture.prepareScreen(); });
    loop.addSource(pump);
    if (player) loop.addSource(*player);
    Pacer pacer;
    loop.setAfterTick([&] {
        if (player) player->afterTick();
        // A frame that changed nothing is not presented again, unless the window needs its picture; one
        // that changed sends only what changed.
        picture.draw();
        if (window.takeExposed()) {
            picture.takeChangedAreas();
            window.present(picture.pixels());
        } else if (const std::vector<rt::Rect> changed = picture.takeChangedAreas(); !changed.empty()) {
            window.present(picture.pixels(), changed);
        }
        parts.afterTick(loop.frames(), true);
        pacer.wait();
    });
    LoopEnd end = loop.run();
    const bool shotsOk = parts.finish();
    if (!o.windowShot.empty()) {
        if (std::string error = picture.savePng(o.windowShot); !error.empty()) {
            std::cerr << "cradlewee: " << rt::printable(error) << "\n";
            return 1;
        }
    }
    if (end.why == LoopEnd::Why::Stopped) return stoppedBy(end.signal);
    if (end.why == LoopEnd::Why::ExitRequested) return end.exitCode;
    if (player && end.why == LoopEnd::Why::FrameLimit) player->cutShort(end.frames);
    if (player && !window.quitRequested()) return player->exitCode();
    return shotsOk ? 0 : 1;
}

} // namespace

int runWindow(const Options& o) {
    // A person or the session asking the window to close sees it go within a second, whatever holds it.
    endWithinAfterStop(std::chrono::milliseconds(500));
    // The question box holds the main thread in SDL until its process ends: a signal ends it, dismissed.
    releaseOnStop(rt::endQuestions);
    rt::Clock::shared().setMode(rt::Clock::Mode::Real);
    rt::SdlWindow window;
    rt::endDisplayCheck(); // the window's own connection is open now, or will not be
    if (!window.isOpen()) {
        std::cerr << "cradlewee: cannot open the window: " << window.error() << "\n";
        return 2;
    }
    std::cout << "cradlewee: display found; the game runs in a window" << std::endl;
    rt::SdlServices sdl = rt::installSdlServices();
    const int status = play(o, window, sdl);
    std::cout.flush(); // what the run said is out before the device's close, which may take its bound
    // A sound device that does not close (its sink took no more samples) does not hold the program: the
    // run ends with its own status, and SDL, whose audio the closing still holds, is left alone.
    const bool closed = sdl.audio->closeInTime();
    if (!closed)
        std::cerr << "cradlewee: the sound device did not close within "
                  << std::chrono::duration_cast<std::chrono::seconds>(rt::SdlAudio::CLOSE_BOUND).count()
                  << " s; the run ends without waiting for it" << std::endl;
    // A signal that came while the device closed ends the run as one that came just before.
    const int ended = stoppedAfterLoop(status);
    if (!closed) std::_Exit(ended);
    return ended;
}

} // namespace app
