// Exits 0 when the PNG file is a full frame that is not blank: at least two colours, and no single
// colour covering almost all of it.

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <map>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_check FILE\n");
        return 2;
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::map<std::uint32_t, long> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ++colours[reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]];
    long most = 0;
    for (const auto& [colour, n] : colours)
        most = n > most ? n : most;
    cairo_surface_destroy(s);
    const long all = static_cast<long>(w) * h;
    std::printf("%s: %dx%d, %zu colours, the commonest covers %.1f%%\n", argv[1], w, h, colours.size(),
                all ? 100.0 * most / all : 0.0);
    return w == 800 && h == 480 && colours.size() > 1 && most < all * 98 / 100 ? 0 : 1;
}
