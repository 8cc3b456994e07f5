/*
 * Checks how the older game's data folder is read from "tesk_path.txt" and how the paths to both
 * games' files are built. findGameDataDir leaves its result in the global gameDataDirectory, on
 * which the older game's paths rest, while the program's own paths start from programFolder, which
 * a test can override. Both are state of the whole process, so the fixture restores the first and
 * the tests clear an override they set themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/egamedirectory.h"
#include "support/tempprogramfolder.h"

namespace {

// Keeps gameDataDirectory as it was before the test.
class GameDirectory : public testing::Test {
protected:
    void SetUp() override { mSaved = gameDataDirectory; }
    void TearDown() override { gameDataDirectory = mSaved; }

    std::string mSaved;
};

TEST_F(GameDirectory, FindGameDataDir) {
    struct eCase {
        const char* what;
        std::optional<std::string> file; // "../tesk_path.txt"; none: no file
        std::string expected;            // "@" stands for the program folder
    };
    // A missing or empty file falls back to two folders up, but an empty first line counts as a
    // relative path of nothing and gives the program folder itself. For "game\r\n" the CR is
    // dropped before the separator is added, giving "game/".
    const std::vector<eCase> cases = {
        {"no file", std::nullopt, "@../../"},
        {"empty file", "", "@../../"},
        {"relative folder", "data/\n", "@data/"},
        {"without a line feed", "data/", "@data/"},
        {"only the first line counts", "data/\nother/\n", "@data/"},
        {"CRLF line end", "data/\r\n", "@data/"},
        {"separator added", "../game\n", "@../game/"},
        {"separator added after CR", "game\r\n", "@game/"},
        {"absolute folder", "/opt/game/\n", "/opt/game/"},
        {"absolute folder without separator", "/opt/game\r\n", "/opt/game/"},
        {"empty first line", "\nlater/\n", "@"},
        {"blanks kept", " my game/\n", "@ my game/"},
    };
    for(const auto& c : cases) {
        eTempProgramFolder folder;
        if(c.file) folder.write("tesk_path.txt", *c.file);
        std::string expected = c.expected;
        if(expected.starts_with("@")) expected = folder.bin() + expected.substr(1);
        // A value no row expects, so that a search that sets nothing cannot pass on the previous
        // row's result.
        gameDataDirectory = "unset";
        testing::internal::CaptureStdout();
        findGameDataDir();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
        EXPECT_EQ(gameDataDirectory, expected) << c.what;
    }
}

TEST_F(GameDirectory, FoundFolderHoldsTheOlderGamesFiles) {
    eTempProgramFolder folder;
    folder.write("tesk_path.txt", "../game\r\n");
    // Written from the root of the temporary folder, while the path in the text file counts from
    // its bin folder: "../game" from there is this same folder.
    folder.write("game/DATA/x", "");
    findGameDataDir();
    EXPECT_TRUE(std::filesystem::exists(gameDataPath("DATA")));
    EXPECT_EQ(gameAdventuresDirectory(), folder.bin() + "../game/Adventures/");
}

TEST_F(GameDirectory, PathGettersAskTheProgramFolderAtEachCall) {
    gameDataDirectory = "/older/";
    // Two folders in turn: a path remembered from the first would fail on the second.
    for(const std::string base : {"/first/bin/", "/second/bin/"}) {
        setProgramFolderOverride(base);
        EXPECT_EQ(programFolder(), base);
        EXPECT_EQ(settingsPath(), base + "../settings.txt");
        EXPECT_EQ(interfacePackPath(), base + "../interface.e");
        EXPECT_EQ(sizePackPath(0), base + "../i15.e");
        EXPECT_EQ(sizePackPath(1), base + "../i30.e");
        EXPECT_EQ(sizePackPath(2), base + "../i45.e");
        EXPECT_EQ(sizePackPath(3), base + "../i60.e");
        EXPECT_EQ(adventuresDirectory(), base + "../Adventures/");
        EXPECT_EQ(saveRootDirectory(), base + "../Save/");
    }
    // Cleared so that later tests do not inherit the override; the older game's paths below do not
    // depend on it.
    setProgramFolderOverride(std::nullopt);
    EXPECT_EQ(sizePackPath(-1), "");
    EXPECT_EQ(sizePackPath(4), "");
    EXPECT_EQ(gameAdventuresDirectory(), "/older/Adventures/");
    EXPECT_EQ(gameDataPath("Audio/Wavs/"), "/older/Audio/Wavs/");
    EXPECT_EQ(gameDataPath(""), "/older/");
}

TEST(ProgramFolder, IsTheExecutablesFolder) {
    setProgramFolderOverride(std::nullopt);
    const std::string folder = programFolder();
    // Calling back() on an empty string is undefined, so the test must stop here.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
#ifdef __linux__
    // On Linux this link leads to the running executable; both sides are made canonical so that
    // symbolic links in either path make no difference.
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(std::filesystem::canonical(folder), exe.parent_path());
#endif
}

}
