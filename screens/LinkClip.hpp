#pragma once
// A clip that opens an outgoing link when tapped: the family logos, more-games buttons, store and social
// buttons, portal logos and cross-promotion thumbnails. It arms its own click listener on the frame its
// row names (a tap before that does nothing), once, and never disarms it. Whether it is seen is its
// holder's business, except that the family logos are invisible from the start while showLogo is set.

#include "screens/LinkRow.hpp"

#include "runtime/MovieClip.hpp"

namespace cw {

struct EpisodeStatics;

class LinkClip : public rt::MovieClip {
public:
    // `statics` may be null for clips that read no episode state.
    LinkClip(const LinkRow& row, EpisodeStatics* statics);
    ~LinkClip() override;

    const LinkRow& row() const { return row_; }
    bool armed() const { return armed_; }

protected:
    void construct() override;

private:
    void arm();
    void onTap(rt::Event& event);

    const LinkRow& row_;
    EpisodeStatics* statics_;
    bool armed_ = false;
};

} // namespace cw
