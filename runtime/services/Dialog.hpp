#pragma once
// A modal yes/no dialog with a title, a message and two button labels; the answer (the chosen button's
// label) arrives later, between ticks.

#include <functional>
#include <string>

namespace rt {

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual bool available() const = 0;
    using Answer = std::function<void(const std::string& label)>;
    virtual void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                     const std::string& noLabel, Answer answer) = 0;
};

} // namespace rt
