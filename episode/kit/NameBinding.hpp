#pragma once
// The names a level's clips and rule tables reach it by, bound once per level: an operation (a clip's
// call at the end of a pose), a counter (the passes a looping pose counts, which the level may share
// between several poses and reset), and a flag (a yes-or-no test a clip branches on). The kit holds one
// binding per level; a level binds its names when it is built, and a name bound twice keeps the later
// binding. Looking up a name the level never bound gives nothing: the kit reports it.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace cw {

class NameBinding {
public:
    using Operation = std::function<void()>;
    using Predicate = std::function<bool()>;

    void bind(const std::string& name, Operation operation) { operations_[name] = std::move(operation); }
    // A counter held in a level's own field, so that the level's code and the clips count in one place.
    void bindCounter(const std::string& name, int& field) { counters_[name] = &field; }
    // A counter the binding holds itself, from 0; the same counter when the name is already bound.
    int& addCounter(const std::string& name);
    void addCounters(std::initializer_list<const char*> names) {
        for (const char* name : names)
            addCounter(name);
    }
    void bindFlag(const std::string& name, Predicate test) { flags_[name] = std::move(test); }

    // Null when the name is not bound.
    const Operation* operation(const std::string& name) const;
    int* counter(const std::string& name) const;
    const Predicate* flag(const std::string& name) const;

private:
    std::map<std::string, Operation> operations_;
    std::map<std::string, int*> counters_;
    std::map<std::string, int> held_; // the counters addCounter made; a map keeps their addresses
    std::map<std::string, Predicate> flags_;
};

} // namespace cw
