/*
 * Feeds cairo's PNG decoder from an open file through a callback that compares the header's size
 * bytes with the checked size as they pass, and turns a mismatch or a short read into a read
 * error.
 */
#include "render/CheckedPng.hpp"

#include "runtime/library/RegularFile.hpp"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {

struct CheckedRead {
    RegularFile& file;
    const PngSize& checked;
    std::uint64_t at = 0; // bytes handed to the decoder so far

    // The header's width and height, big-endian, as bytes 16 to 23 of the file.
    unsigned char sizeByte(std::uint64_t offset) const {
        const std::uint32_t word = offset < 20 ? checked.width : checked.height;
        // For a width of 800 (0x00000320), offset 18 shifts by 8 and gives 0x03, offset 19 gives
        // 0x20.
        return static_cast<unsigned char>(word >> (8 * (3 - (offset - 16) % 4)));
    }

    cairo_status_t read(unsigned char* into, unsigned int n) {
        std::size_t got = 0;
        if (!file.read(into, n, got) || got != n) return CAIRO_STATUS_READ_ERROR;
        // Only the overlap of this read with bytes 16 to 23 is compared, so the header may arrive
        // in pieces of any size.
        for (std::uint64_t k = std::max<std::uint64_t>(at, 16); k < std::min<std::uint64_t>(at + n, 24); ++k)
            if (into[k - at] != sizeByte(k)) return CAIRO_STATUS_READ_ERROR;
        at += n;
        return CAIRO_STATUS_SUCCESS;
    }
};

} // namespace

Surface decodeCheckedPng(RegularFile& file, const PngSize& checked) {
    CheckedRead reading{file, checked};
    return Surface::adopt(cairo_image_surface_create_from_png_stream(
        [](void* r, unsigned char* into, unsigned int n) {
            return static_cast<CheckedRead*>(r)->read(into, n);
        },
        &reading));
}

} // namespace rt
