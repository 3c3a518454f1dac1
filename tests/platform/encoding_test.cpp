#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct EncodingCase {
    std::string windows1252;
    std::string utf8;
};

TEST(Encoding, CodePageAndUtf8RoundTrip) {
    const EncodingCase cases[] = {
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"caf\xE9", "caf\xC3\xA9"}, // é, Latin-1 range
        {"O\x92"
         "Brien",
         "O\xE2\x80\x99"
         "Brien"},                    // right single quotation mark
        {"\x80 5", "\xE2\x82\xAC 5"}, // euro sign
        {"\x93"
         "quoted\x94",
         "\xE2\x80\x9C"
         "quoted\xE2\x80\x9D"},           // curly double quotes
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"}, // no-break space and ÿ
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252) << c.utf8;
    }
}

TEST(Encoding, CharactersTheCodePageLacksAndMalformedBytes) {
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x88\x9A"
                                "2"),
              "?2");                                       // square root sign
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?"); // emoji
    EXPECT_EQ(Utf8ToWindows1252("a\xE9"
                                "b"),
              "a\xE9"
              "b");                                               // a stray code-page byte stays
    EXPECT_EQ(Utf8ToWindows1252("\xC3"), "\xC3");                 // cut-off sequence
    EXPECT_EQ(Utf8ToWindows1252("\xED\xA0\x80"), "\xED\xA0\x80"); // surrogate: not well-formed
    // The undefined bytes pass through as the control characters of the same number.
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(Utf8ToWindows1252("\xC2\x81"), "\x81");
}

} // namespace
} // namespace korvane
