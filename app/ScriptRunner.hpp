#pragma once
// Runs a script in the gaps: an event command delivers its events in one gap and lets a tick pass;
// answers, shots and expectations take no time; `wait` and `until` let ticks pass.

#include "app/ExpectationCheck.hpp"
#include "app/GapSource.hpp"
#include "app/InputEvent.hpp"
#include "app/Script.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class HeadlessDialog;
}

namespace app {

class ScriptRunner : public GapSource {
public:
    enum class Status { Running, Passed, Failed, Error };
    // Saves a picture of the stage as it was last drawn; returns an error text, empty on success.
    using ShotTaker = std::function<std::string(const std::string& file)>;

    ScriptRunner(Script script, Recorders recorders, std::shared_ptr<rt::HeadlessDialog> dialog,
                 ShotTaker shot);

    bool gap() override;

    Status status() const { return status_; }
    // "FILE:LINE: expected ..., found ..." or the script error.
    const std::string& message() const { return message_; }
    // The app asked to exit with `code`: none when the script did not expect it here; else an empty text
    // when the script passes there, or the failure ("FILE:LINE: expected exit code ...").
    std::optional<std::string> exitExpected(int code) const;
    // The line of the command that runs next (for a run that ended before the script did).
    int currentLine() const;
    const std::string& file() const { return script_.file; }

private:
    // Returns false when the gap is over (an event was sent or time must pass).
    bool step(const ScriptCommand& c);
    bool fail(const ScriptCommand& c, Status status, const std::string& text);

    Script script_;
    ExpectationCheck check_;
    std::shared_ptr<rt::HeadlessDialog> dialog_;
    ShotTaker shot_;
    std::size_t next_ = 0;
    std::uint64_t waitLeft_ = 0, untilWaited_ = 0, movesDone_ = 0;
    Status status_ = Status::Running;
    std::string message_;
};

} // namespace app
