#pragma once
// Puts a piece of process-wide state back as a test found it: the value is copied when the keeper is
// made and assigned back when it goes. As a fixture member it is made before SetUp and goes after
// TearDown, so a test program passes the same whether its tests run each in a process of its own or
// all in one, in any order.
//
//     rt::test::Kept<rt::ClassSpace> classSpace_{rt::ClassSpace::shared()}; // a value: maps of
//                                                                            // factories and libraries

#include <utility>

namespace rt::test {

template <class T> class Kept {
public:
    explicit Kept(T& state) : state_(state), saved_(state) {}
    ~Kept() { state_ = std::move(saved_); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    T& state_;
    T saved_;
};

} // namespace rt::test
