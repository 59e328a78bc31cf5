#include "runtime/services/Services.hpp"

namespace rt {
namespace {

// Stand-ins in place until a front end installs its platform: nothing sounds, nothing opens, nothing is
// asked, nothing is sent. They answer like a platform that lacks the service.

class SilentSound : public SoundSystem {
public:
    std::shared_ptr<SoundChannel> play(const SoundDef&, double, int, const SoundTransform&) override {
        return nullptr;
    }
    void stopAll() override {}
};

class RefusingNavigator : public Navigator {
public:
    bool open(const std::string&) override { return false; }
};

class AbsentDialog : public DialogService {
public:
    bool available() const override { return false; }
    void ask(const std::string&, const std::string&, const std::string&, const std::string&,
             Answer) override {}
};

class AbsentAnalytics : public Analytics {
public:
    bool available() const override { return false; }
    void trackScreen(const std::string&, const std::string&) override {}
};

class FlagCursor : public Cursor {
public:
    void show() override { shown_ = true; }
    void hide() override { shown_ = false; }
    bool shown() const override { return shown_; }

private:
    bool shown_ = true;
};

// Fills every missing member so that callers never meet a null service.
void fillDefaults(Services& s) {
    if (!s.sound) s.sound = std::make_shared<SilentSound>();
    if (!s.navigator) s.navigator = std::make_shared<RefusingNavigator>();
    if (!s.dialog) s.dialog = std::make_shared<AbsentDialog>();
    if (!s.analytics) s.analytics = std::make_shared<AbsentAnalytics>();
    if (!s.cursor) s.cursor = std::make_shared<FlagCursor>();
}

Services& installed() {
    static Services s = [] {
        Services d;
        fillDefaults(d);
        return d;
    }();
    return s;
}

} // namespace

Services& services() {
    return installed();
}

void installServices(Services s) {
    fillDefaults(s);
    installed() = std::move(s);
}

} // namespace rt
