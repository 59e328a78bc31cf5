#include "render/RasterCache.hpp"

namespace rt {

namespace {

void mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

} // namespace

std::size_t TextKeyHash::operator()(const TextKeyView& k) const {
    const TextStyle& s = k.style;
    std::size_t h = std::hash<std::string_view>()(k.text);
    mix(h, std::hash<double>()(s.width));
    mix(h, std::hash<double>()(s.height));
    mix(h, std::hash<double>()(s.size));
    mix(h, (std::size_t(s.color.r) << 24) | (s.color.g << 16) | (s.color.b << 8) | s.color.a);
    mix(h, (std::size_t(s.align) << 2) | (s.bold << 1) | s.pill);
    mix(h, std::size_t(s.bucket + 64));
    return h;
}

} // namespace rt
