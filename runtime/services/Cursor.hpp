#pragma once
// Shows and hides the system pointer.

namespace rt {

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
};

} // namespace rt
