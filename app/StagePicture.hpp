#pragma once
// The stage drawn into one 800 by 480 picture: what the window presents and what shots save.

#include <cstdint>
#include <memory>
#include <string>

namespace app {

class StagePicture {
public:
    StagePicture();
    ~StagePicture();
    StagePicture(const StagePicture&) = delete;
    StagePicture& operator=(const StagePicture&) = delete;

    // Draws the stage as it is now.
    void draw();
    // The last drawing: 800 by 480 pixels, 0xAARRGGBB, rows top to bottom without padding.
    const std::uint32_t* pixels() const;
    // Saves the last drawing as a PNG, making missing folders; an error text, empty on success.
    std::string savePng(const std::string& file) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app
