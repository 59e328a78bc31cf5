#pragma once
// Kept by every signal handler from its first line to its last: the code the signal interrupted may read
// errno just after (the reason of a call that failed), and a call the handler makes may change it.

#include <cerrno>

namespace app {

class ErrnoKept {
public:
    ErrnoKept() : saved_(errno) {}
    ~ErrnoKept() { errno = saved_; }
    ErrnoKept(const ErrnoKept&) = delete;
    ErrnoKept& operator=(const ErrnoKept&) = delete;

private:
    int saved_;
};

} // namespace app
