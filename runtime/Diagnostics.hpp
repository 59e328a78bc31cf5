#pragma once
// Soft failures: guards report what went wrong (naming the clip, label or instance) and the game goes on.

#include <functional>
#include <string>

namespace rt {

// Reports a problem: by default one line on standard error. Tests install a handler that fails.
void reportProblem(const std::string& message);
// The same of a message whose words from outside were escaped where they joined it (a library's error
// lines): shown as it is, not escaped a second time.
void reportEscapedProblem(const std::string& message);
using ProblemHandler = std::function<void(const std::string&)>;
ProblemHandler setProblemHandler(ProblemHandler handler); // returns the previous one
int problemCount();

} // namespace rt
