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

// A handler is given the message as it was reported; standard error gets it printable.
void report(const std::string& message, bool escaped) {
    ++reported;
    if (handler())
        handler()(message);
    else
        std::fprintf(stderr, "cradlewee: %s\n", escaped ? message.c_str() : printable(message).c_str());
}

} // namespace

void reportProblem(const std::string& message) {
    report(message, false);
}

void reportEscapedProblem(const std::string& message) {
    report(message, true);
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
