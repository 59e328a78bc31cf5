#pragma once
// A clean stage and class space per test, a library built in code, a log, and a problem handler that
// fails the test on any report it did not expect. The class space the test found is put back after it.

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/runtime/KeptState.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::test {

// A clip whose frame actions and construction body a test supplies.
class Scripted : public MovieClip {
public:
    using MovieClip::addFrameScript;
    std::function<void(Scripted&)> body;

protected:
    void construct() override {
        if (body) body(*this);
    }
};

// Builds one symbol of a library in a line or two.
class SymbolBuilder {
public:
    SymbolBuilder(Symbol& symbol) : s_(symbol) {}
    SymbolBuilder& label(const std::string& name, int frame) {
        s_.labels[name] = frame;
        return *this;
    }
    SymbolBuilder& place(const std::string& name, const std::string& symbol, int from, int to, double x = 0,
                         double y = 0) {
        Placement p;
        p.id = static_cast<int>(s_.placements.size()) + 1;
        p.name = name;
        p.symbol = symbol;
        p.from = from;
        p.to = to;
        p.x = x;
        p.y = y;
        s_.placements.push_back(p);
        return *this;
    }
    // Changes the last placement.
    SymbolBuilder& with(const std::function<void(Placement&)>& change) {
        change(s_.placements.back());
        return *this;
    }
    SymbolBuilder& box(Rect r, bool paint = true) {
        s_.hasLook = true;
        s_.look.box = r;
        s_.look.paint = paint;
        return *this;
    }
    SymbolBuilder& frameBox(int from, int to, Rect r) {
        FrameLook fl;
        fl.from = from;
        fl.to = to;
        fl.look.box = r;
        s_.frameLooks.push_back(fl);
        return *this;
    }
    SymbolBuilder& stopAt(int frame) { return act(frame, LibraryActionKind::Stop); }
    SymbolBuilder& act(int frame, LibraryActionKind kind, const std::string& label = "", int target = 0) {
        s_.actions.push_back(LibraryAction{frame, kind, label, target});
        return *this;
    }
    SymbolBuilder& stopped() {
        s_.autoPlay = false;
        return *this;
    }
    SymbolBuilder& input(bool self, bool children) {
        s_.mouseEnabled = self;
        s_.mouseChildren = children;
        return *this;
    }

private:
    Symbol& s_;
};

class RuntimeTest : public ::testing::Test {
protected:
    // First, so it is put back last: what other tests of the program registered (their modules) stays.
    Kept<ClassSpace> keptClassSpace_{ClassSpace::shared()};
    std::shared_ptr<Library> library = std::make_shared<Library>();
    std::vector<std::string> log;
    std::vector<std::string> problems; // reports a test expects; it takes them with takeProblems()

    void SetUp() override {
        Stage::reset();
        ClassSpace::shared().clear();
        previous_ = setProblemHandler([this](const std::string& m) {
            if (expectProblems_)
                problems.push_back(m);
            else
                ADD_FAILURE() << "unexpected report: " << m;
        });
    }
    void TearDown() override {
        setProblemHandler(previous_);
        Stage::reset();
    }

    // A fresh stage, class space, library and log, for a table of cases inside one test.
    void restart() {
        Stage::reset();
        ClassSpace::shared().clear();
        library = std::make_shared<Library>();
        log.clear();
    }
    Stage& stage() { return Stage::current(); }
    SymbolBuilder symbol(const std::string& name, int frames) {
        Symbol& s = library->symbols[name];
        s.name = name;
        s.frames = frames;
        return SymbolBuilder(s);
    }
    // Registers the library once all symbols are in place.
    void ready() { ClassSpace::shared().registerLibrary(library); }
    // Binds a behaviour to a symbol: `setup` registers its frame actions on each new instance.
    void behaviour(const std::string& symbolName, std::function<void(Scripted&)> setup) {
        ClassSpace::shared().registerClass(symbolName, [setup] {
            auto clip = std::make_shared<Scripted>();
            setup(*clip);
            return clip;
        });
    }
    MovieClipPtr create(const std::string& name) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(ClassSpace::shared().create(name));
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    MovieClipPtr attach(const std::string& name) {
        auto clip = create(name);
        stage().addChild(clip);
        return clip;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            stage().tick();
    }
    int tickNo() { return static_cast<int>(stage().tickCount()); }
    void expectProblems() { expectProblems_ = true; }
    std::vector<std::string> takeProblems() {
        expectProblems_ = false;
        return std::exchange(problems, {});
    }

private:
    ProblemHandler previous_;
    bool expectProblems_ = false;
};

// "what" followed by a number, for logs ("D8", "finish13").
inline std::string tagged(std::string what, long n) {
    what += std::to_string(n);
    return what;
}

inline std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

} // namespace rt::test
