#include "runtime/Diagnostics.hpp"

#include "runtime/library/PrintableText.hpp"

#include <cstdio>

namespace rt {

namespace {
ProblemHandler& handler() {
    static auto* h = new ProblemHandler;
    return *h;
}
int reported = 0;
} // namespace

void reportProblem(const std::string& message) {
    ++reported;
    if (handler())
        handler()(message);
    else
        std::fprintf(stderr, "cradlewee: %s\n", printable(message).c_str());
}

ProblemHandler setProblemHandler(ProblemHandler h) {
    ProblemHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

int problemCount() {
    return reported;
}

} // namespace rt
