#pragma once
// A library of `count` symbols in one object, each of two frames: the large object whose load a check
// that rescanned an object per member made quadratic. Shared by the load's cost test and its benchmark.

#include <string>

inline std::string manySymbolsLibrary(int count) {
    std::string text = R"({"module": "T", "symbols": {)";
    for (int i = 0; i < count; ++i)
        text.append(i ? ",\"s" : "\"s").append(std::to_string(i)).append(R"(": {"frames": 2})");
    return text + "}}";
}
