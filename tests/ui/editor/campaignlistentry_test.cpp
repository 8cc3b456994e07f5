/*
 * Builds campaigns and adventure files in a temporary program folder and checks how they are
 * summarised, listed and removed. The fixture redirects the global data directory into that folder
 * and puts it and the global messages back afterwards, so tests may overwrite both. One helper
 * writes an own campaign as a texts file plus a pack, the other a zero-filled adventure file with
 * a few bytes set at fixed positions. The tests then call the reading, listing or removing
 * function and compare the entries, the console output or the files left on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "board/ewritestream.h"
#include "support/tempprogramfolder.h"
#include "text/egametexts.h"
#include "ui/editor/ecampaignlistentry.h"

namespace fs = std::filesystem;

namespace {

// The older game's adventures lie in root/older/Adventures/.
class CampaignList : public testing::Test {
protected:
    void SetUp() override {
        mSavedDataDirectory = gameDataDirectory;
        // The closing slash matters, since paths here are joined by plain concatenation.
        gameDataDirectory = folder.root() + "older/";
        mSavedMessages = gameMessages;
    }
    void TearDown() override {
        gameDataDirectory = mSavedDataDirectory;
        gameMessages = mSavedMessages;
    }

    // An own campaign: its texts file and a pack starting with the id.
    void ownCampaign(const std::string& name, const std::string& title, int pictureId,
                     bool texts = true, bool pack = true) {
        // Leaving out either file makes an incomplete campaign folder, which the listing test
        // needs.
        if(texts) {
            folder.write("Adventures/" + name + "/" + name + ".txt",
                         "Adventure_Title=\"" + title + "\"\nAdventure_Introduction=\"Intro of " +
                             title + "\"\nAdventure_Complete=\"Done\"\n");
        }
        if(pack) {
            std::ostringstream bytes;
            eWriteStream dst(bytes);
            // The pack ends right after the id, so a listing that needed more of it would fail on
            // these files.
            dst.writeFormatHeader("eTesk.epak");
            dst.writeInt(pictureId);
            folder.write("Adventures/" + name + "/" + name + ".epak", bytes.str());
        }
    }
    // An adventure file of size bytes holding the header byte (version 1
    // position, or version 2 when marked so) and the title message id.
    std::string adventure(const std::string& relativePath, size_t size, bool version2,
                          int headerByte, int messageId) {
        std::string b(size, '\0');
        // Positions past the end are dropped, so the same code can write files far too short for
        // them.
        const auto set = [&](size_t at, int v) {
            if(at < b.size()) b[at] = static_cast<char>(v);
        };
        // Version 1 needs no mark: the byte stays zero from the fill.
        if(version2) set(39165, 0xff);
        set(version2 ? 836249 : 835185, headerByte);
        // The other version's position holds a byte that maps to picture 3.
        set(version2 ? 835185 : 836249, 7);
        set(35648, messageId & 0xff);
        set(35649, messageId >> 8);
        // The write takes a path relative to the root, while the caller gets the full path that
        // the reader expects.
        folder.write("older/Adventures/" + relativePath, b);
        return folder.root() + "older/Adventures/" + relativePath;
    }

    eTempProgramFolder folder;
    std::string mSavedDataDirectory;
    std::map<int, eGameMessage> mSavedMessages;
};

// The later position is 836249, so this is the smallest size that includes it. One byte less gives
// the cut file used further down.
constexpr size_t sFull = 836250; // holds both header byte positions

TEST_F(CampaignList, ClassicSummaryTakesTheHeaderByteByVersionAndTheTextsBeside) {
    struct eCase {
        const char* file;
        bool version2;
        int headerByte;
        int pictureId;
    };
    // No case expects picture 3, so reading the other version's position would show up at once.
    // Header bytes 2 and 14 map to pictures 6 and 4; 8 and 200 fall back to 0.
    const eCase cases[] = {
        {"v1.pak", false, 2, 6},
        {"v2.pak", true, 14, 4},
        {"v2other.pak", true, 8, 0},
        {"v1big.pak", false, 200, 0},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = adventure(c.file, sFull, c.version2, c.headerByte, 0);
        // Swaps the three letters of the extension, so v1.pak gets its texts from v1.txt.
        std::string txt = path.substr(0, path.size() - 3) + "txt";
        folder.write(txt.substr(folder.root().size()),
                     "Adventure_Title=\"Old " + std::string(c.file) +
                         "\"\nAdventure_Complete=\"C\"\n");
        eCampaignListEntry e;
        ASSERT_TRUE(readClassicCampaignSummary(path, e));
        EXPECT_EQ(e.kind, 1);
        EXPECT_EQ(e.path, path);
        EXPECT_EQ(e.name, "");
        EXPECT_EQ(e.pictureId, c.pictureId);
        EXPECT_EQ(e.title, "Old " + std::string(c.file));
        EXPECT_EQ(e.introduction, "") << "a missing key gives an empty text";
        EXPECT_EQ(e.completion, "C");
    }
}

TEST_F(CampaignList, WithoutTextsOnlyMarkedNamesTakeTheTitleMessage) {
    // The first two strings must turn up as title and introduction, the @L still unconverted; the
    // third goes nowhere in the entry.
    gameMessages[321] = eGameMessage{"The old war", "Long ago @Lthey fought.", "sub"};
    // Every one of the eight marks counts.
    for(const char mark : std::string("@[&]{}^#")) {
        SCOPED_TRACE(mark);
        const std::string path =
                adventure(std::string("x") + mark + "y.pak", sFull, false, 3, 321);
        eCampaignListEntry e;
        // Filled beforehand to prove that reading clears the field and doesn't merely leave it
        // alone.
        e.completion = "stale";
        ASSERT_TRUE(readClassicCampaignSummary(path, e));
        EXPECT_EQ(e.title, "The old war");
        EXPECT_EQ(e.introduction, "Long ago @Lthey fought.");
        EXPECT_EQ(e.completion, "");
        EXPECT_EQ(e.pictureId, 1);
    }
    // Same bytes and message id as the marked files, so only the name can cause the refusal.
    const std::string plain = adventure("plain.pak", sFull, false, 3, 321);
    eCampaignListEntry e;
    EXPECT_FALSE(readClassicCampaignSummary(plain, e));
    // Not ending in lower-case "pak": refused before anything is read.
    for(const std::string name : {"upper.PAK", "upper.Pak", "notes.txt", "pa"}) {
        folder.write("older/Adventures/" + name, "x");
        EXPECT_FALSE(readClassicCampaignSummary(folder.root() + "older/Adventures/" + name, e))
                << name;
    }
}

TEST_F(CampaignList, ShortAdventureFilesGiveTheDefaultsWithoutReadingPastTheEnd) {
    // Id 0 must give an empty title here, whatever messages were loaded before.
    gameMessages[0] = eGameMessage{};
    gameMessages[0x0101] = eGameMessage{"Whole", "read", ""};
    // Every byte 1: the message id at 35,648 reads 0x0101 only where the
    // reader is still good there, which needs the whole file (a file too
    // short for the header byte marks the reader bad).
    for(const size_t size : {size_t(0), size_t(100), size_t(35649), size_t(39166), sFull}) {
        SCOPED_TRACE(size);
        // The # stands in for a texts file; without it these files would be refused.
        const std::string name = "older/Adventures/short#" + std::to_string(size) + ".pak";
        folder.write(name, std::string(size, '\x01'));
        eCampaignListEntry e;
        ASSERT_TRUE(readClassicCampaignSummary(folder.root() + name, e));
        EXPECT_EQ(e.pictureId, 0);
        EXPECT_EQ(e.title, size == sFull ? "Whole" : "");
    }
    // A version-2 file cut right before its header byte.
    const std::string cut = adventure("cut#.pak", 836249, true, 5, 0);
    eCampaignListEntry e;
    ASSERT_TRUE(readClassicCampaignSummary(cut, e));
    EXPECT_EQ(e.pictureId, 0);
}

TEST_F(CampaignList, ListsOwnCampaignsThenAdventuresAndCreatesTheFolder) {
    // Without the campaigns directory: created, nothing listed.
    EXPECT_TRUE(listCampaignEntries().empty());
    EXPECT_TRUE(fs::is_directory(folder.root() + "Adventures"));

    ownCampaign("Argo", "Voyage", 5);
    ownCampaign("Thebes 2", "Seven Gates", 0);
    ownCampaign("NoTexts", "x", 1, false, true);
    ownCampaign("NoPack", "y", 1, true, false);
    folder.write("Adventures/loose.txt", "Adventure_Title=\"loose\"\n");
    // Of these four, the first is listed for its mark and inner.pak for its texts file, however
    // deep it lies. UPPER.PAK fails on its extension and nomark.pak has neither mark nor texts.
    adventure("top#.pak", 100, false, 0, 0);
    adventure("deep/deeper/inner.pak", sFull, false, 4, 0);
    folder.write("older/Adventures/deep/deeper/inner.txt", "Adventure_Title=\"Inner\"\n");
    adventure("deep/UPPER.PAK", sFull, false, 4, 0);
    adventure("deep/nomark.pak", sFull, false, 4, 0);

    testing::internal::CaptureStdout();
    const std::vector<eCampaignListEntry> entries = listCampaignEntries();
    const std::string out = testing::internal::GetCapturedStdout();
    // Fatal on a mismatch, because the fixed indexes below would run past the end.
    ASSERT_EQ(entries.size(), 4u);
    // Own campaigns first, in the file system's order, then the adventures.
    EXPECT_EQ(entries[0].kind, 0);
    EXPECT_EQ(entries[1].kind, 0);
    EXPECT_EQ(entries[2].kind, 1);
    EXPECT_EQ(entries[3].kind, 1);
    std::vector<std::string> own = {entries[0].name, entries[1].name};
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<std::string>{"Argo", "Thebes 2"}));
    for(const auto& e : entries) {
        if(e.name == "Argo") {
            EXPECT_EQ(e.title, "Voyage");
            EXPECT_EQ(e.introduction, "Intro of Voyage");
            EXPECT_EQ(e.pictureId, 5);
            EXPECT_EQ(e.path, "");
        }
        if(e.kind == 1 && e.title == "Inner") {
            EXPECT_EQ(e.path, folder.root() + "older/Adventures/deep/deeper/inner.pak");
            // Header byte 4 maps to picture 11.
            EXPECT_EQ(e.pictureId, 11);
        }
    }
    std::vector<std::string> paths = {fs::path(entries[2].path).filename().string(),
                                      fs::path(entries[3].path).filename().string()};
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"inner.pak", "top#.pak"}));
    // The folders left out are named.
    EXPECT_NE(out.find("'NoTexts' left out"), std::string::npos) << out;
    EXPECT_NE(out.find("'NoPack' left out"), std::string::npos) << out;
}

TEST_F(CampaignList, RemovingAFolderStaysInsideTheCampaignsDirectory) {
    ownCampaign("Argo", "Voyage", 5);
    folder.write("outside/keep.txt", "keep");
    fs::create_directories(folder.root() + "Adventures");
    // A link inside the directory whose target lies outside it: the name looks valid, yet
    // following it would delete foreign files.
    fs::create_directory_symlink(folder.root() + "outside", folder.root() + "Adventures/Link");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(removeCampaignFolder("Link"));
    EXPECT_FALSE(removeCampaignFolder(".."));
    EXPECT_FALSE(removeCampaignFolder("../outside"));
    EXPECT_FALSE(removeCampaignFolder(""));
    EXPECT_FALSE(removeCampaignFolder("Missing"));
    testing::internal::GetCapturedStdout();
    // Both the target's contents and the link itself must survive the refusals.
    EXPECT_TRUE(folder.exists("outside/keep.txt"));
    EXPECT_TRUE(fs::is_symlink(folder.root() + "Adventures/Link"));

    // A plain folder does go, so the refusals above can't come from a function that refuses
    // everything.
    EXPECT_TRUE(removeCampaignFolder("Argo"));
    EXPECT_FALSE(folder.exists("Adventures/Argo"));
}

} // namespace
