/*
 * Checks the app's two text splitters, one by a given character and one by white space, against
 * string streams reading the same texts, so the streams settle what each edge case should give.
 */
#include "app/TextPieces.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Pieces = std::vector<std::string>;

// What reading the text with a stream gives: the splitting the helpers stand in for.
Pieces streamPieces(const std::string& text, char by) {
    Pieces out;
    std::istringstream in(text);
    // getline gives no piece after a closing separator: "a." yields just "a", ".." two empty
    // pieces and "" none.
    for (std::string piece; std::getline(in, piece, by);)
        out.push_back(piece);
    return out;
}

Pieces streamWords(const std::string& text) {
    Pieces out;
    std::istringstream in(text);
    // Extraction skips whole runs of white space, \v and \f included, so no word is ever empty.
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

TEST(TextPieces, SplitAsAStreamWould) {
    const std::string texts[] = {"",     ".",     "..",     "a",         "a.",       ".a",          "a..b",
                                 "a.b.", "a.b.c", " a. b ", "\n\na\n\n", "\t x\r\n", "a \v b\f c ", "  "};
    for (const std::string& text : texts) {
        for (char by : {'.', '\n', ','}) {
            Pieces got;
            app::forEachPiece(text, by, [&](std::string_view piece) { got.emplace_back(piece); });
            EXPECT_EQ(got, streamPieces(text, by)) << '"' << text << "\" by '" << by << "'";
        }
        EXPECT_EQ(app::wordsOf(text), streamWords(text)) << '"' << text << '"';
    }
}

} // namespace
