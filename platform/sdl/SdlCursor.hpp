#pragma once
// The system pointer over the window.

#include "runtime/services/Cursor.hpp"

namespace rt {

class SdlCursor : public Cursor {
public:
    void show() override;
    void hide() override;
    bool shown() const override { return shown_; }

private:
    bool shown_ = true;
};

} // namespace rt
