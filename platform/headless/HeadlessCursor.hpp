#pragma once
// Remembers whether the pointer is shown, and how often it was hidden.

#include "runtime/services/Cursor.hpp"

namespace rt {

class HeadlessCursor : public Cursor {
public:
    void show() override { shown_ = true; }
    void hide() override {
        shown_ = false;
        ++hides_;
    }
    bool shown() const override { return shown_; }
    int hides() const { return hides_; }

private:
    bool shown_ = true;
    int hides_ = 0;
};

} // namespace rt
