/*
 * Checks the saved game's bytes, the refusal of bad files and the saving done by the main window.
 * The helpers build a small campaign, write it with a view state into a string and read such
 * strings back, so the format tests can compose, patch or cut the bytes in memory; the last two
 * tests use real files in a temporary program folder. A failed load must hand out no campaign, and
 * a failed save must keep the file that was there before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "app/esavedgame.h"
#include "board/egameboard.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "support/tempprogramfolder.h"
#include "ui/game/egamewidget.h"

namespace fs = std::filesystem;

namespace {

// The four bytes of the value, lowest first, whatever the machine's own order: 100 gives 64 00 00
// 00 and -30 gives e2 ff ff ff in hexadecimal.
std::string int32(int32_t v) {
    std::string s(4, '\0');
    for(int i = 0; i < 4; i++) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// A campaign of two boards: a 20 x 20 parent board with one episode and
// one 1 x 1 colony board with its episode.
std::shared_ptr<eCampaign> twoBoardCampaign() {
    auto c = std::make_shared<eCampaign>();
    c->create("two");
    c->parentBoard->resize(20, 20);
    c->colonyBoards.resize(1);
    c->colonyEpisodes.resize(1);
    return c;
}

// A failed write is reported with EXPECT_TRUE because ASSERT_TRUE returns without a value, which a
// function returning a string cannot do.
std::string savedBytes(const eGameViewSettings& view, const eCampaign& campaign) {
    std::ostringstream out;
    EXPECT_TRUE(writeSavedGame(out, view, campaign));
    return out.str();
}

// The campaign alone, without header and view state, to compare with the tail of a saved game.
std::string campaignBytes(const eCampaign& campaign) {
    std::ostringstream out;
    eWriteStream w(out);
    campaign.write(w);
    return out.str();
}

struct eLoadResult {
    bool ok = false;
    std::string printed;
    eGameViewSettings view;
    std::shared_ptr<eCampaign> campaign;
};

// Reads the bytes as a saved game; the campaign's texts and tuning numbers
// are looked for in a fresh program folder, where there are none.
eLoadResult load(const std::string& bytes, const std::string& path = "game.et") {
    eTempProgramFolder folder;
    eLoadResult r;
    r.view.dx = 77; // a sentinel that a failed load must leave alone
    std::istringstream in(bytes);
    // What the reader prints is caught so that tests can compare its messages; the capture must
    // end before the next one starts.
    testing::internal::CaptureStdout();
    r.ok = readSavedGame(in, path, r.view, r.campaign);
    r.printed = testing::internal::GetCapturedStdout();
    return r;
}

eGameViewSettings someView() {
    eGameViewSettings v;
    v.paused = true;
    v.speedIndex = 4;
    v.timeStep = 100;
    v.dx = -30;
    v.dy = 45;
    v.zoom = 2;
    v.rotation = 3;
    // The keys stand out of order here, 4, 1, 2, 3, while the byte test expects them written from
    // 1 to 4.
    v.bookmarks = {{4, {7, 3}}, {1, {2, 1}}, {2, {10, 2}}, {3, {6, 6}}};
    return v;
}

TEST(SavedGame, HeaderAndViewStateBytesThenTheCampaignBody) {
    const auto campaign = twoBoardCampaign();
    const std::string bytes = savedBytes(someView(), *campaign);
    // The name's length (4 bytes), the name (8) and the version (4) make a header of 16 bytes. The
    // paused byte follows, then seven numbers: speed index, time step, dx, dy, zoom, rotation and
    // bookmark count. The bookmarks thus start at 16 + 1 + 28 = 45, with 12 bytes each.
    std::string expected = int32(8) + "eTesk.et" + int32(3) + std::string(1, '\1') + int32(4) +
                           int32(100) + int32(-30) + int32(45) + int32(2) + int32(3) + int32(4);
    for(const auto& [key, x, y] : {std::tuple{1, 2, 1}, {2, 10, 2}, {3, 6, 6}, {4, 7, 3}}) {
        expected += int32(key) + int32(x) + int32(y);
    }
    expected += campaignBytes(*campaign);
    EXPECT_EQ(bytes, expected);

    // Without bookmarks the count is 0.
    eGameViewSettings plain;
    const std::string none = savedBytes(plain, *campaign);
    // Skips the header and takes the 29 bytes up to the end of the count: not paused, speed index
    // 1, time step 10, no offset, zoom 1, rotation 0, no bookmarks.
    EXPECT_EQ(none.substr(16, 1 + 7 * 4), std::string(1, '\0') + int32(1) + int32(10) +
                                              int32(0) + int32(0) + int32(1) + int32(0) +
                                              int32(0));
}

TEST(SavedGame, SaveLoadSaveGivesTheSameBytesAndTheGamePlaysOn) {
    const auto campaign = twoBoardCampaign();
    const std::string first = savedBytes(someView(), *campaign);
    const eLoadResult r = load(first);
    ASSERT_TRUE(r.ok) << r.printed;
    EXPECT_EQ(r.view, someView());
    ASSERT_EQ(r.campaign->colonyBoards.size(), 1u);
    // Saving the loaded game again also covers campaign data that has no comparison of its own
    // here.
    EXPECT_EQ(savedBytes(r.view, *r.campaign), first);

    eGameBoard* const board = currentEpisodeBoard(*r.campaign);
    ASSERT_NE(board, nullptr);
    // A width of 20 tells the parent board from the 1 x 1 colony board.
    EXPECT_EQ(board->width(), 20);
    for(int i = 0; i < 5; i++) board->incTime(r.view.timeStep);
}

TEST(SavedGame, OtherFormatsAndVersions) {
    const auto campaign = twoBoardCampaign();
    const std::string good = savedBytes(eGameViewSettings(), *campaign);
    // Without its 16 header bytes the rest can be put behind any other format name and version.
    const std::string body = good.substr(16);

    const eLoadResult pack = load(int32(10) + "eTesk.epak" + int32(3) + body, "pack.et");
    EXPECT_FALSE(pack.ok);
    EXPECT_EQ(pack.printed, "Invalid file 'pack.et' format 'eTesk.epak', expected 'eTesk.et'.\n");
    EXPECT_EQ(pack.view.dx, 77);
    EXPECT_EQ(pack.campaign, nullptr);

    // An older version loads without the message about a newer one.
    const eLoadResult older = load(int32(8) + "eTesk.et" + int32(2) + body);
    EXPECT_TRUE(older.ok);
    EXPECT_EQ(older.printed.find("Attempting"), std::string::npos) << older.printed;

    const eLoadResult newer = load(int32(8) + "eTesk.et" + int32(4) + body, "new.et");
    EXPECT_TRUE(newer.ok);
    // rfind from position 0 finds the text only at the very start, so further output may follow
    // it.
    EXPECT_EQ(newer.printed.rfind(
                  "Attempting to read 'new.et' format 'eTesk.et' version '4' newer than the "
                  "executable.\n", 0),
              0u) << newer.printed;
}

TEST(SavedGame, ValuesPlayFollowsAreCheckedAtLoad) {
    const auto campaign = twoBoardCampaign();
    eGameViewSettings view;
    // One bookmark is needed so that the key and tile fields exist in the bytes to be patched.
    view.bookmarks = {{1, {5, 5}}};
    const std::string good = savedBytes(view, *campaign);
    // Byte offsets of the view fields after the 16 header bytes and the
    // paused byte.
    constexpr size_t speed = 17, step = 21, zoom = 33, rotation = 37, count = 41, key = 45,
                     tileX = 49;
    struct Case {
        size_t offset;
        int32_t value;
        const char* field;
    };
    const Case cases[] = {
        {speed, 6, "view speed index"},   {speed, -1, "view speed index"},
        {step, 0, "view time step"},      {step, 101, "view time step"},
        {zoom, 4, "view zoom"},           {rotation, 4, "view rotation"},
        {rotation, -1, "view rotation"},  {count, 5, "bookmark count"},
        {count, -1, "bookmark count"},    {key, 0, "bookmark key"},
        {key, 5, "bookmark key"},         {tileX, 20, "bookmark tile"},
        {tileX, -3000, "bookmark tile"},
    };
    for(const Case& c : cases) {
        std::string bytes = good;
        // Four bytes replace four, so one field changes and the offsets of all the others still
        // hold.
        bytes.replace(c.offset, 4, int32(c.value));
        const eLoadResult r = load(bytes, "bad.et");
        EXPECT_FALSE(r.ok) << c.field;
        EXPECT_NE(r.printed.find("'bad.et'"), std::string::npos) << r.printed;
        EXPECT_NE(r.printed.find(c.field), std::string::npos) << r.printed;
        EXPECT_EQ(r.view.dx, 77);
        EXPECT_EQ(r.campaign, nullptr);
    }

    // A file cut anywhere fails cleanly.
    for(const size_t cut : {size_t{3}, size_t{20}, size_t{50}, good.size() / 2, good.size() - 1}) {
        const eLoadResult r = load(good.substr(0, cut));
        EXPECT_FALSE(r.ok) << cut;
        EXPECT_EQ(r.campaign, nullptr);
    }
}

TEST(SavedGame, MainWindowSavesTheViewOrPausedDefaultsIntoNewFolders) {
    eTempProgramFolder folder;
    eMainWindow window;
    window.setLeaderName("Anna");
    // Nothing to save without a campaign.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(window.saveGame(window.saveDirectory() + "none.et"));
    testing::internal::GetCapturedStdout();

    window.setCampaign(twoBoardCampaign());
    const std::string path = window.saveDirectory() + "autosave replay.et";
    // The folder must not exist yet, so that the save below has to make it.
    ASSERT_FALSE(fs::exists(window.saveDirectory()));
    ASSERT_TRUE(window.saveGame(path));
    eGameViewSettings view;
    std::shared_ptr<eCampaign> loaded;
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    // No game view has been set so far, so the paused defaults are written.
    EXPECT_EQ(view, eGameViewSettings::pausedDefaults());
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // The kept game view gives its state, also while another screen is
    // current (the world screen).
    auto* const game = new eGameWidget(&window);
    game->setBoard(window.campaign()->parentBoard.get());
    game->resize(1280, 720);
    game->initialize();
    game->restoreViewSettings(someView());
    // The widget is handed over only as the kept game view and never made the current screen.
    window.setGameWidget(game);
    ASSERT_TRUE(window.saveGame(path));
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    // The offsets as the view clamped them to the board.
    EXPECT_EQ(view, game->viewSettings());
    EXPECT_TRUE(view.paused);
    EXPECT_EQ(view.timeStep, 100);
    EXPECT_EQ(view.zoom, 2);
    EXPECT_EQ(view.rotation, 3);
    EXPECT_EQ(view.bookmarks, someView().bookmarks);

    // A new game year saves the history autosave; a detached board no
    // longer does.
    eGameBoard* const board = window.campaign()->parentBoard.get();
    ASSERT_TRUE(board->newYearReached());
    // The first call gets the board's handler, the second runs it.
    board->newYearReached()();
    EXPECT_TRUE(fs::exists(window.saveDirectory() + "autosave history.et"));
    // The window lets go of the view before the test deletes it, so it keeps no pointer to a
    // deleted widget. Afterwards the board must have no handler left that could call into it.
    window.setGameWidget(nullptr);
    delete game;
    EXPECT_FALSE(board->newYearReached());

    // A missing file loads nothing and says nothing.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loadGameFile(window.saveDirectory() + "missing.et", view, loaded));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SavedGame, AFailedSaveKeepsTheEarlierFile) {
    eTempProgramFolder folder;
    const auto campaign = twoBoardCampaign();
    const std::string path = folder.root() + "Save/Anna/game.et";
    ASSERT_TRUE(saveGameFile(path, eGameViewSettings(), *campaign));
    // The bytes are kept now, to show at the end that neither failed save touched this file.
    const std::string before = folder.read("Save/Anna/game.et");

    // A folder of the target's name cannot be replaced; a file where a
    // folder must be cannot be made a folder.
    fs::create_directories(folder.root() + "Save/Anna/folder.et/inside");
    folder.write("Save/Bert", "not a folder");
    for(const std::string& bad : {folder.root() + "Save/Anna/folder.et",
                                  folder.root() + "Save/Bert/game.et"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(saveGameFile(bad, eGameViewSettings(), *campaign)) << bad;
        const std::string printed = testing::internal::GetCapturedStdout();
        // The message must name the path that could not be written.
        EXPECT_NE(printed.find(bad), std::string::npos) << printed;
    }
    EXPECT_FALSE(fs::exists(folder.root() + "Save/Anna/folder.et.tmp"));
    EXPECT_EQ(folder.read("Save/Anna/game.et"), before);
}

} // namespace
