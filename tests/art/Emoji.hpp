#pragma once
// Emoji pictures as a player reads them: one glyph (a cluster of code points) at a time, without the
// marks that change nothing a child sees.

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

} // namespace cwtest
