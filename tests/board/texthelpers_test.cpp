/*
 * Pins down the string helpers with small inputs and exact results; the helpers that edit in place
 * work on a copy of each case's text.
 */
#include <gtest/gtest.h>

#include "board/etexthelpers.h"

namespace {

TEST(TextHelpers, ReplaceFirst) {
    std::string t = "a[x]b[x]";
    EXPECT_TRUE(replaceFirst(t, "[x]", "1"));
    EXPECT_EQ(t, "a1b[x]");
    EXPECT_FALSE(replaceFirst(t, "[y]", "2"));
    EXPECT_EQ(t, "a1b[x]");
    std::string empty;
    EXPECT_FALSE(replaceFirst(empty, "[x]", "1"));
}

TEST(TextHelpers, ReplaceAll) {
    struct eCase { std::string text, from, to, result; };
    for(const auto& c : {
            // The search resumes behind the inserted text, so a replacement that holds the pattern
            // still ends; matches do not overlap, so "aaaa" holds "aa" twice.
            eCase{"[x][x]", "[x]", "[x]y", "[x]y[x]y"},
            eCase{"a[x]b[x]c", "[x]", "", "abc"},
            eCase{"aaaa", "aa", "b", "bb"},
            eCase{"no placeholder", "[x]", "1", "no placeholder"},
            eCase{"text", "", "1", "text"},
            eCase{"", "[x]", "1", ""},
        }) {
        std::string t = c.text;
        replaceAll(t, c.from, c.to);
        EXPECT_EQ(t, c.result) << c.text;
    }
}

TEST(TextHelpers, FileNameOf) {
    EXPECT_EQ(fileNameOf("a/b/c.txt"), "c.txt");
    EXPECT_EQ(fileNameOf("c.txt"), "c.txt");
    EXPECT_EQ(fileNameOf("a/b/"), "");
    EXPECT_EQ(fileNameOf("/c"), "c");
    EXPECT_EQ(fileNameOf("a\\b"), "a\\b");
    EXPECT_EQ(fileNameOf(""), "");
}

TEST(TextHelpers, ConvertTextMarkup) {
    struct eCase { std::string text, result; };
    for(const auto& c : {
            // At the start one @L is dropped and @P gives only its indent of three spaces; further
            // on @L is one line break and @P two plus the indent.
            eCase{"@LHello@Lworld@Pnext", "Hello\nworld\n\n   next"},
            eCase{"@Pstart", "   start"},
            eCase{"plain", "plain"},
            eCase{"a@L@Lb", "a\n\nb"},
            eCase{"@L@Pboth", "   both"},
            eCase{"@L@Lsecond", "\nsecond"},
            eCase{"@P@Psecond", "   \n\n   second"},
            eCase{"x@L", "x\n"},
            eCase{"", ""},
        }) {
        std::string t = c.text;
        convertTextMarkup(t);
        EXPECT_EQ(t, c.result) << c.text;
    }
}

TEST(TextHelpers, IndexOfString) {
    const std::vector<std::string> list = {"a", "b", "a", ""};
    // Whole strings are compared, case included, and the first of equal entries counts: "a" stands
    // at 0 and 2 and gives 0.
    const std::pair<std::string, int> cases[] = {{"a", 0}, {"b", 1}, {"", 3}, {"A", -1}, {"ab", -1}};
    for(const auto& [text, index] : cases) EXPECT_EQ(indexOfString(list, text), index) << text;
    EXPECT_EQ(indexOfString({}, "a"), -1);
}

}
