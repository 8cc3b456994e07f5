/*
 * Checks how a resolution gives the interface size and how the settings are read from and written
 * to a text file of names with quoted values. Reading fills an existing settings object, so the
 * tests watch both what a file changes and what it leaves alone. Bad sizes are reported on
 * standard output, which is captured and compared. Files are placed in temporary program folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/esettings.h"
#include "support/tempprogramfolder.h"

namespace {

TEST(Settings, InterfaceSizeFollowsTheHeight) {
    struct eCase {
        int width, height;
        int uiSize;
        const char* name;
    };
    // The pairs sit on both sides of each limit: a height up to 800 gives 1, from 801 to 1200
    // gives 2 and from 1201 gives 3.
    const eCase cases[] = {
        {1280, 720, 1, "1280x720"},  {1000, 800, 1, "1000x800"},
        {1000, 801, 2, "1000x801"},  {1000, 1200, 2, "1000x1200"},
        {1000, 1201, 3, "1000x1201"}, {320, 320, 1, "320x320"},
    };
    for(const auto& c : cases) {
        const eResolution r(c.width, c.height);
        EXPECT_EQ(r.uiSize(), c.uiSize) << c.name;
        EXPECT_EQ(r.name(), c.name);
        EXPECT_EQ(r.width(), c.width);
        EXPECT_EQ(r.height(), c.height);
    }
    const double scales[] = {0.5, 1.0, 1.5, 2.0};
    // Comparing doubles exactly works here because halves have an exact binary form.
    for(int ui = 0; ui < 4; ui++) EXPECT_EQ(interfaceScale(ui), scales[ui]) << ui;

    const eSettings defaults;
    EXPECT_EQ(defaults.resolution.name(), "1280x720");
    EXPECT_FALSE(defaults.fullscreen);
    EXPECT_EQ(defaults.availableSizes(), (std::vector<int>{0, 1, 2, 3}));
}

// The height alone decides the size: 2560x1080 gets 2, while the equally wide 2560x1440 gets 3.
TEST(Settings, BuiltInResolutionsInOrder) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"800x600", 1},   {"1024x768", 1},  {"1280x720", 1},  {"1280x800", 1},
        {"1280x1024", 2}, {"1360x768", 1},  {"1366x768", 1},  {"1440x900", 2},
        {"1600x900", 2},  {"1680x1050", 2}, {"1920x1080", 2}, {"1920x1200", 2},
        {"2560x1080", 2}, {"2560x1440", 3}, {"2560x1600", 3}, {"3440x1440", 3},
        {"3840x2160", 3}};
    // The list may go on after these entries, but their order at its start is fixed. The check
    // also keeps the loop from reading past the end.
    ASSERT_GE(displayResolutions.size(), expected.size());
    for(size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(displayResolutions[i].name(), expected[i].first) << i;
        EXPECT_EQ(displayResolutions[i].uiSize(), expected[i].second) << i;
    }
}

TEST(Settings, ReadSettingsFile) {
    struct eCase {
        const char* what;
        std::string file;
        std::vector<int> sizes;  // enabled texture sizes afterwards
        bool fullscreen;
        const char* resolution;
        const char* printed;     // a part of the output; "" for nothing
    };
    const std::string allOn =
        "tiny_textures \"true\"\nsmall_textures \"true\"\nmedium_textures \"true\"\n"
        "large_textures \"true\"\n";
    // A texture flag that the file doesn't name ends up off, although a new eSettings has all four
    // on; hence the empty lists. Width and height count only as a pair, so one bad or absent value
    // leaves 1280x720. Leading blanks, a plus sign and text after the digits are accepted
    // ("1600px" gives 1600), and each side must lie from 320 to 16384, both included.
    const eCase cases[] = {
        {"only width and height", "width \"1024\"\nheight \"768\"\n", {}, false,
         "1024x768", ""},
        {"width without height", allOn + "width \"1920\"\n", {0, 1, 2, 3}, false,
         "1280x720", ""},
        {"empty height", allOn + "width \"1920\"\nheight \"\"\n", {0, 1, 2, 3}, false,
         "1280x720", ""},
        {"digits then text", "width \"1600px\"\nheight \"900\"\n", {}, false, "1600x900", ""},
        {"blanks and sign", "width \"  +1600\"\nheight \" 1200\"\n", {}, false, "1600x1200", ""},
        {"every line", allOn + "fullscreen \"true\"\nwidth \"2560\"\nheight \"1440\"\n",
         {0, 1, 2, 3}, true, "2560x1440", ""},
        {"a flag only by exactly true",
         "tiny_textures \"True\"\nsmall_textures \"true \"\nmedium_textures \"1\"\n"
         "large_textures \"true\"\nfullscreen \"yes\"\n",
         {3}, false, "1280x720", ""},
        {"CRLF lines", "small_textures \"true\"\r\nwidth \"800\"\r\nheight \"600\"\r\n",
         {1}, false, "800x600", ""},
        {"width not a number", "width \"wide\"\nheight \"768\"\n", {}, false, "1280x720",
         "Invalid settings value width \"wide\""},
        {"negative height", "width \"1024\"\nheight \"-768\"\n", {}, false, "1280x720",
         "Invalid settings value height \"-768\""},
        {"zero width", "width \"0\"\nheight \"768\"\n", {}, false, "1280x720",
         "Invalid settings value width \"0\""},
        {"below the smallest window", "width \"319\"\nheight \"768\"\n", {}, false,
         "1280x720", "width \"319\""},
        {"the smallest window", "width \"320\"\nheight \"320\"\n", {}, false, "320x320", ""},
        {"the largest window", "width \"16384\"\nheight \"16384\"\n", {}, false,
         "16384x16384", ""},
        {"beyond the largest window", "width \"16385\"\nheight \"768\"\n", {}, false,
         "1280x720", "width \"16385\""},
        {"beyond an int", "width \"1024\"\nheight \"99999999999999999999\"\n", {}, false,
         "1280x720", "height \"99999999999999999999\""},
    };
    for(const auto& c : cases) {
        eTempProgramFolder folder;
        folder.write("settings.txt", c.file);
        // New for each case, so 1280x720 in the results is the default that stayed in force.
        eSettings s;
        testing::internal::CaptureStdout();
        readSettings(s);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(s.availableSizes(), c.sizes) << c.what;
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.what;
        EXPECT_EQ(s.resolution.name(), c.resolution) << c.what;
        // A rejected value is reported together with the resolution that stays in use. An absent
        // or empty one is passed over in silence, as in the cases without a height.
        if(*c.printed) {
            EXPECT_NE(out.find(c.printed), std::string::npos) << c.what << ": " << out;
            EXPECT_NE(out.find("1280x720"), std::string::npos) << c.what << ": " << out;
        } else {
            EXPECT_EQ(out, "") << c.what;
        }
    }
}

TEST(Settings, MissingFileLeavesTheSettings) {
    eTempProgramFolder folder;
    eSettings s;
    // Values unlike the defaults, so that a reset would show. Without a file even the flags stay,
    // whereas a file that leaves them out turns them off.
    s.tinyTextures = false;
    s.fullscreen = true;
    s.resolution = eResolution(800, 600);
    testing::internal::CaptureStdout();
    readSettings(s);
    // The path is built from the program's bin folder, so the settings file lies one level above
    // it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + folder.bin() + "../settings.txt\n");
    EXPECT_FALSE(s.tinyTextures);
    EXPECT_TRUE(s.smallTextures);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.resolution.name(), "800x600");
}

TEST(Settings, WriteSettingsThenReadThemBack) {
    eTempProgramFolder folder;
    writeSettings(eSettings());
    // Every setting is written, also those that are off, in this fixed order.
    EXPECT_EQ(folder.read("settings.txt"),
              "tiny_textures \"true\"\n"
              "small_textures \"true\"\n"
              "medium_textures \"true\"\n"
              "large_textures \"true\"\n"
              "fullscreen \"false\"\n"
              "width \"1280\"\n"
              "height \"720\"\n");

    eSettings s;
    s.tinyTextures = false;
    s.largeTextures = false;
    s.fullscreen = true;
    s.resolution = eResolution(1920, 1200);
    writeSettings(s);
    eSettings back;
    readSettings(back);
    // Tiny and large were off, which leaves small and medium, numbers 1 and 2.
    EXPECT_EQ(back.availableSizes(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(back.fullscreen);
    EXPECT_EQ(back.resolution.name(), "1920x1200");
    // The interface size has no line in the file; it comes from the height again, and 1200 is the
    // last height that gives 2.
    EXPECT_EQ(back.resolution.uiSize(), 2);

    // A file that cannot be written: nothing happens, nothing is printed.
    eTempProgramFolder blocked;
    // A folder of the same name keeps the file from being opened for writing.
    std::filesystem::create_directories(blocked.root() + "settings.txt");
    testing::internal::CaptureStdout();
    writeSettings(s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}
