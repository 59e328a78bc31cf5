#include "app/StagePicture.hpp"

#include "app/PictureModule.hpp"

#include "runtime/Stage.hpp"

#include <cstdint>
#include <vector>

namespace app {

StagePicture::StagePicture() = default;
StagePicture::~StagePicture() = default;

StagePainting* StagePicture::painting() const {
    if (!opened_) {
        opened_ = true;
        if (const PictureEntries* module = pictureModule()) painting_.reset(module->makePainting());
    }
    return painting_.get();
}

bool StagePicture::draw() {
    StagePainting* p = painting();
    return p && p->draw();
}

int StagePicture::lastRasters() const {
    return painting_ ? painting_->lastRasters() : 0;
}

int StagePicture::lastHalos() const {
    return painting_ ? painting_->lastHalos() : 0;
}

std::vector<rt::Rect> StagePicture::takeChangedAreas() {
    StagePainting* p = painting();
    return p ? p->takeChangedAreas() : std::vector<rt::Rect>{};
}

void StagePicture::checkAgainstFullRepaint(bool on) {
    // Off is what a painting starts with: no need to open the module for it.
    if (StagePainting* p = on ? painting() : painting_.get()) p->checkAgainstFullRepaint(on);
}

bool StagePicture::prepareLooks() {
    StagePainting* p = painting();
    if (p) p->prepareLooks();
    return p != nullptr;
}

void StagePicture::prepareScreen() {
    // Nothing is prepared for a picture that has never been drawn nor told to prepare.
    if (painting_) painting_->prepareScreen();
}

const std::uint32_t* StagePicture::pixels() const {
    if (StagePainting* p = painting()) return p->pixels();
    // Without the module the picture stays black; the reason was said when it failed to open.
    static const std::vector<std::uint32_t> black(std::size_t(rt::Stage::WIDTH * rt::Stage::HEIGHT),
                                                  0xFF000000u);
    return black.data();
}

std::string StagePicture::savePng(const std::string& file) const {
    StagePainting* p = painting();
    return p ? p->savePng(file) : file + ": cannot write the PNG: the picture module did not open";
}

} // namespace app
