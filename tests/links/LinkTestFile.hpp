/*
 * Supplies one valid link text and a way to derive variants of it by a single text replacement.
 * Tests pass the text, whole or edited, to the link file reader, and compare what comes out with
 * addresses written in it. Both definitions are inline, so several test sources can include them
 * in one program.
 */
#pragma once
// A small link file that the tests read and vary: one row of each kind the handler meets.

#include <string>

// Exact layout matters, since edits match line breaks and indentation as well as values. NVTwin
// repeats NVFull's GP address on purpose, and NVPack leaves out the KRG and NVG cells where other
// rows write "". The `//` line is part of the string, so the reader has to accept comments.
inline const std::string TEST_LINKS = R"json({
  // settings of the test portal
  "settings": {
    "hosts": {"KRG": "http://krg.test.example", "NVG": "http://nv.test.example",
              "GP": "https://gp.test.example", "APPS": "https://apps.test.example",
              "AZS": "http://az.test.example"},
    "siteURL": "https://maker.test.example/",
    "KRGMore": "http://krg.test.example/more.html",
    "KRGAddGames": "http://krg.test.example/add.html",
    "KRGLogo": "http://krg.test.example/",
    "KRGFBLogo": "https://social.test.example/krg",
    "NVGLogo": "http://nv.test.example",
    "NVGAddGames": "http://nv.test.example/add.html",
    "NVGFBLogo": "https://social.test.example/nv",
    "GPMore": "https://gp.test.example/store/apps/developer?id=Maker",
    "APPSMore": "https://apps.test.example/us/developer/maker/id100000000",
    "AZSMore": "http://az.test.example/maker"
  },
  "games": {
    "NVFull": {
      "KRG": "http://krg.test.example/nv-full.html",
      "NVG": "http://nv.test.example/games/nv-full.html",
      "GP": "https://gp.test.example/store/apps/details?id=com.example.cradlewee.full",
      "APPS": "https://apps.test.example/us/app/nv-full/id123456789?mt=8",
      "AZS": "http://az.test.example/Maker-Kids-Games-Full-Game/dp/B0TESTFULL"
    },
    "NVTwin": {
      "KRG": "http://krg.test.example/nv-twin.html",
      "NVG": "",
      "GP": "https://gp.test.example/store/apps/details?id=com.example.cradlewee.full",
      "APPS": "",
      "AZS": ""
    },
    "NVWebOnly": {"KRG": "http://krg.test.example/nv-web-only.html", "NVG": "", "GP": "", "APPS": "", "AZS": ""},
    "NVPack": {
      "GP": "https://gp.test.example/store/apps/details?id=com.example.cradlewee.pack&hl=en",
      "APPS": "https://apps.test.example/gb/app/nv-pack/id1234567890?ls=1&mt=8",
      "AZS": ""
    }
  }
})json";

// TEST_LINKS with its first occurrence of `from` replaced by `to`.
inline std::string testLinksWith(const std::string& from, const std::string& to) {
    // Works on a copy, so TEST_LINKS stays intact for the next case. Replacing "siteURL" with
    // "siteUrl" renames the key once; if `from` is absent, the copy comes back unchanged, which
    // callers must check for themselves.
    std::string s = TEST_LINKS;
    auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}
