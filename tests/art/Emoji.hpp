#pragma once
// Emoji pictures as a player reads them: one glyph (a cluster of code points) at a time, without the
// marks that change nothing a child sees.

#include "runtime/Geometry.hpp"

#include <string>
#include <vector>

namespace cwtest {

// An emoji as drawn, without the variation selector U+FE0F that only some spellings carry.
std::string plain(std::string s);

// A drawn picture among the emoji: its file, as "[pictures/towel.png]".
std::string drawnPicture(const std::string& file);

// The emoji and drawn pictures of a picture one by one: a cluster runs on through joiners, selectors, skin
// tones and keycaps.
std::vector<std::string> emojiOf(const std::string& s);

// A glyph without its skin tone: a girl is a girl to a child in any tone.
std::string toneless(const std::string& glyph);

// A glyph that shows what to do or where, never a thing to fetch: a hand, an arrow, a sparkle, a sign.
bool isSign(const std::string& glyph);

// A face that shows a mood (a smile, tears, sleep) rather than a thing.
bool isMood(const std::string& glyph);

// The colour of a plain coloured square or disc (a blanket, a carpet, a brick drawn as a patch of colour),
// or clear for any other glyph.
rt::Color patchColour(const std::string& glyph);

// Whether a shape filled with `fill` reads as the patch of colour `patch` to a child: the same hue, near
// enough.
bool sameColour(rt::Color patch, rt::Color fill);

// The words a child may call a colour by, by its hue and lightness: "red", or "red" and "pink" for a pale
// red; "purple" for the square 🟪 and a lilac.
std::vector<std::string> colourWords(rt::Color c);

// A glyph of someone a child looks at: a person, a face, an animal.
bool isBeing(const std::string& glyph);

} // namespace cwtest
