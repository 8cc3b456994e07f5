/*
 * Writes campaigns to bytes and to pack files, reads them back and checks that nothing is lost,
 * shifted or wrongly accepted. The common path is fill, which makes a rich campaign, then bytes,
 * which writes a format header and the body, then load, which reads both and finishes the boards.
 * Equal bytes after a second write serve as the test for a complete read. Other tests damage one
 * value or cut the data short and expect an error. The pack tests go the same way through files
 * under a temporary program folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/esettings.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "events/egodvisitevent.h"
#include "support/tempprogramfolder.h"
#include "support/texturetestutil.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "campaigntestworld.h"
#include "worldtestbytes.h"

// The campaign body (inside saved games and packs), the campaign pack on
// disk, and copies of episodes.

namespace {
// An event of a type the event factory does not know.
class eUnknownTestEvent : public eGameEvent {
public:
    // 999 is the type number that gets written. Writing works, and the failure comes when the
    // bytes are read and an event has to be made from the number.
    explicit eUnknownTestEvent(eGameBoard* board) : eGameEvent(0, 999, 0, board) {}
    void trigger() override {}
    std::string longName() const override { return "unknown"; }
};

// The tag in the header does more than name the format: a body under the saved game's tag also
// loads the resources of its events, and a pack reader refuses it.
constexpr const char* sPackTag = "eTesk.epak";
constexpr const char* sSavedGameTag = "eTesk.et";

// A campaign made by create on the tests' world, its parent board cut down
// to 8 x 8 so that damaged copies of its body read fast; two parent-city
// episodes, the first with a friendly god, a visit of Hera, a
// set-aside goal and a colony after it; set-aside records of both kinds.
class CampaignSaveTest : public ::testing::Test {
protected:
    CampaignSaveTest() { fill(c); }

    // Static, so that a test can make more campaigns with the same content as c and damage them
    // one at a time without touching c.
    static void fill(eCampaign& k) {
        k.create("Saved");
        k.parentBoard->resize(8, 8);
        addCampaignTestWorld(k);
        eParentCityEpisode& first = *k.parentEpisodes[0];
        first.colonyFollows = 1;
        // The lists of friendly gods and of events are kept by city id; 0 is the parent city.
        first.friendlyGods[0] = {static_cast<int>(eGodType::hera)};
        const auto visit = std::make_shared<eGodVisitEvent>(0, 0, k.parentBoard.get());
        visit->setGods({static_cast<int>(eGodType::hera)});
        first.events[0].push_back(visit);
        const auto goal = std::make_shared<eEpisodeGoal>();
        goal->type = 8;
        goal->target = static_cast<int>(eResourceType::wheat);
        goal->required = 16;
        first.goals.push_back(goal);
        k.addParentEpisode();

        k.classicCampaignId = 3;
        k.fromClassic = true;
        k.classicFileName = "Adv.xyz";
        // Given out of order on purpose. The map sorts by player id, so player 1 is written before
        // player 2.
        k.drachmas = {{2, 300}, {1, 500}};
        k.date = eDate(4, 2, -1300);
        k.prices[eResourceType::marble] = 123;
        k.difficulty = eDifficulty::olympian;
        k.parentSetAsides.push_back(std::make_shared<eSetAside>(
                eSetAside{static_cast<int>(eResourceType::wheat), 5, k.worldBoard.city(0)}));
        // Has no city, unlike the record above, so that a missing city is also carried through
        // writing and reading.
        k.colonySetAsides.push_back(std::make_shared<eSetAside>(
                eSetAside{static_cast<int>(eResourceType::marble), 3, nullptr}));
    }

    // The format header under tag, then the body.
    static std::string bytes(const eCampaign& k, const std::string& tag = sPackTag) {
        return worldBytes([&](eWriteStream& dst) {
            dst.writeFormatHeader(tag);
            k.write(dst);
        });
    }

    // Reads bytes into k as a load does (header, body, fix-ups, boards
    // finished); the stream's error, empty when the read succeeded.
    static std::string load(eCampaign& k, const std::string& data) {
        eReadStream src = worldReader(data);
        src.readFormatHeader();
        k.read(src);
        if(!src.failed()) {
            src.handleFixups();
            k.afterLoad();
        }
        return src.failed() ? src.error() : std::string();
    }

    // Plays the board a few ticks the way the game view does.
    static void play(eGameBoard& b, int steps) {
        for(int i = 0; i < steps; i++) {
            b.scheduleHeatMapTasks();
            b.incTime(50);
            // The workers are waited for before deleted objects are cleared, so that no task is
            // still running on them.
            b.waitForWorkers();
            b.clearPendingDeletes();
        }
    }

    eCampaign c;
};
} // namespace

TEST_F(CampaignSaveTest, TheLeadingFieldsInOrder) {
    // Both indexes are set to 1, so they cannot be mistaken for the zero of the episode type that
    // follows them.
    c.currentParentEpisode = 1;
    c.currentColonyEpisode = 1;
    const std::string data = bytes(c);
    eReadStream src = worldReader(data);
    src.readFormatHeader();
    // Reads one field after another from the same stream. A field of the wrong size or in the
    // wrong place therefore spoils the checks after it too.
    eSavedFields f{src};
    EXPECT_EQ(f.i32(), 3) << "classic id";
    EXPECT_TRUE(f.b8()) << "from the older game";
    std::string s;
    src.readString(s);
    EXPECT_EQ(s, "Adv.xyz");
    src.readString(s);
    EXPECT_EQ(s, "Saved");
    EXPECT_EQ(f.i32(), 1) << "parent episode";
    EXPECT_EQ(f.i32(), 1) << "colony episode";
    EXPECT_EQ(f.i32(), 0) << "episode type";
    // The treasuries in ascending player id.
    EXPECT_EQ(f.i32(), 2);
    // The count of 2 comes first, then id and amount in turn: 1 with 500, 2 with 300.
    EXPECT_EQ(f.i32(), 1);
    EXPECT_EQ(f.i32(), 500);
    EXPECT_EQ(f.i32(), 2);
    EXPECT_EQ(f.i32(), 300);
    EXPECT_EQ(f.i32(), 4);
    EXPECT_EQ(f.i32(), 2);
    EXPECT_EQ(f.i32(), -1300);
    // Twenty prices, no count and no keys; marble is the good 0x200.
    for(int i = 0; i < 20; i++) {
        // Price i belongs to the resource whose value is 1 shifted by i. Marble is 0x200, so it is
        // price 9, the one that fill changed to 123; the others must still be the defaults.
        const eResourceType type(1 << i);
        EXPECT_EQ(f.i32(), type == eResourceType::marble ? 123 : eResourceType::defaultPrice(type))
                << "price " << i;
    }
    EXPECT_EQ(f.i32(), static_cast<int>(eDifficulty::olympian));
    EXPECT_EQ(f.i32(), c.worldBoard.mapImageId()) << "the world board follows";

    // The two message ids close the body.
    c.introMessageId = 0xfffe;
    c.completionMessageId = 7;
    const std::string tail = bytes(c);
    // The ids take four bytes each, so the last eight bytes hold both. 0xfffe must come back as
    // 65534: read as a signed 16-bit number it would be -2.
    eReadStream end(tail.data() + tail.size() - 8, 8);
    eSavedFields g{end};
    EXPECT_EQ(g.i32(), 0xfffe);
    EXPECT_EQ(g.i32(), 7);

    // Without the older game's flag there is no file name.
    eCampaign own;
    own.create("Own");
    const std::string plain = bytes(own);
    eReadStream p = worldReader(plain);
    p.readFormatHeader();
    eSavedFields h{p};
    EXPECT_EQ(h.i32(), 0);
    // With the flag false the next string is already the campaign's name. A reader that expected
    // the file name here would take the name for it.
    EXPECT_FALSE(h.b8());
    p.readString(s);
    EXPECT_EQ(s, "Own");
}

TEST_F(CampaignSaveTest, ABodyReadsBackWholeAndWritesTheSameBytes) {
    const std::string first = bytes(c);
    eCampaign r;
    // An empty text means that the read, the fix-ups and afterLoad went through.
    ASSERT_EQ(load(r, first), "");
    EXPECT_EQ(r.name, "Saved") << "an empty name takes the stored one";
    EXPECT_EQ(r.classicCampaignId, 3);
    EXPECT_TRUE(r.fromClassic);
    EXPECT_EQ(r.classicFileName, "Adv.xyz");
    EXPECT_EQ(r.drachmas, c.drachmas);
    EXPECT_EQ(r.date, c.date);
    EXPECT_EQ(r.prices, c.prices);
    EXPECT_EQ(r.difficulty, eDifficulty::olympian);
    ASSERT_EQ(r.worldBoard.cities().size(), 4u);
    ASSERT_TRUE(r.parentBoard);
    EXPECT_EQ(r.parentBoard->width(), 8);
    ASSERT_EQ(r.colonyBoards.size(), 4u);
    ASSERT_EQ(r.parentEpisodes.size(), 2u);
    ASSERT_EQ(r.colonyEpisodes.size(), 4u);
    EXPECT_EQ(r.parentEpisodes[0]->colonyFollows, 1);
    // The links must lead into r itself. A pointer to the board or world of c would look right by
    // value and dangle once c is gone.
    EXPECT_EQ(r.parentEpisodes[0]->board, r.parentBoard.get());
    EXPECT_EQ(r.parentEpisodes[1]->worldBoard, &r.worldBoard);
    for(size_t i = 0; i < 4; i++) {
        EXPECT_EQ(r.colonyEpisodes[i]->board, r.colonyBoards[i].get()) << "colony " << i;
    }
    EXPECT_EQ(r.colonyEpisodes[1]->worldCity, r.worldBoard.city(2));
    // A colony without a world city must come back as null and not as some default city.
    EXPECT_EQ(r.colonyEpisodes[2]->worldCity, nullptr);
    ASSERT_EQ(r.parentSetAsides.size(), 1u);
    EXPECT_EQ(r.parentSetAsides[0]->resource, static_cast<int>(eResourceType::wheat));
    EXPECT_EQ(r.parentSetAsides[0]->count, 5);
    EXPECT_EQ(r.parentSetAsides[0]->city, r.worldBoard.city(0));
    ASSERT_EQ(r.colonySetAsides.size(), 1u);
    EXPECT_EQ(r.colonySetAsides[0]->city, nullptr);
    // Covers the fields that are not compared one by one above.
    EXPECT_EQ(bytes(r), first);

    // A name already given (a pack's folder) stays.
    eCampaign named;
    // The name is set before the read, which is what tells load to keep it.
    named.name = "Folder";
    ASSERT_EQ(load(named, first), "");
    EXPECT_EQ(named.name, "Folder");
}

TEST_F(CampaignSaveTest, BothMessageIdsGiveTheTexts) {
    // The messages are global, so the test works on added ids and puts the old map back at the
    // end.
    const std::map<int, eGameMessage> saved = gameMessages;
    gameMessages[9001] = {"Title", "Intro", "Sub"};
    gameMessages[9002] = {"", "Done", ""};
    struct eCase {
        uint16_t intro;
        uint16_t completion;
        std::vector<std::string> texts; // title, introduction, completion
    };
    // The title and introduction come from the first message, the completion from the second. A
    // completion id of 0 leaves all three empty, even though 9001 exists. An unknown introduction
    // id such as 9003 does not stop the completion text.
    for(const eCase& k : {eCase{9001, 9002, {"Title", "Intro", "Done"}},
                          eCase{9001, 0, {"", "", ""}},
                          eCase{9003, 9002, {"", "", "Done"}}}) {
        SCOPED_TRACE(k.intro);
        c.introMessageId = k.intro;
        c.completionMessageId = k.completion;
        eCampaign r;
        ASSERT_EQ(load(r, bytes(c)), "");
        EXPECT_EQ((std::vector<std::string>{r.title, r.introduction, r.completion}), k.texts);
    }
    gameMessages = saved;
}

TEST_F(CampaignSaveTest, PlayedColoniesLeaveTheirBoardsOut) {
    struct eCase {
        const char* name;
        std::vector<int32_t> played;
        eEpisodeType type;
        int32_t colony;
        std::vector<int> widths; // of the colony boards read back; 0 for empty
    };
    // A played colony's board is left out unless that colony is the one being played now. With {0,
    // 2} played and colony 2 current, board 0 comes back empty and board 2 whole. With the parent
    // city current, board 2 is left out although the colony index still says 2.
    for(const eCase& k : {eCase{"none played", {}, eEpisodeType::parentCity, 0, {1, 1, 1, 1}},
                          eCase{"colony 2 played, parent city now", {2}, eEpisodeType::parentCity,
                                2, {1, 1, 0, 1}},
                          eCase{"colony 2 played now", {2}, eEpisodeType::colony, 2, {1, 1, 1, 1}},
                          eCase{"colony 0 earlier, colony 2 now", {0, 2}, eEpisodeType::colony, 2,
                                {0, 1, 1, 1}}}) {
        SCOPED_TRACE(k.name);
        eCampaign w;
        fill(w);
        w.playedColonies = k.played;
        w.currentEpisodeType = k.type;
        w.currentColonyEpisode = k.colony;
        const std::string data = bytes(w);
        eCampaign r;
        ASSERT_EQ(load(r, data), "");
        EXPECT_EQ(r.playedColonies, k.played);
        ASSERT_EQ(r.colonyBoards.size(), 4u);
        std::vector<int> widths;
        // A board that was left out still takes its place in the list, with width 0, so the other
        // boards keep their indexes.
        for(const auto& b : r.colonyBoards) widths.push_back(b->width());
        EXPECT_EQ(widths, k.widths);
        // Colony 1 is unplayed in every case, so its board must come back with its city.
        EXPECT_EQ(r.colonyBoards[1]->boardCity(2) != nullptr, true) << "a whole board";
        EXPECT_EQ(bytes(r), data) << "a skipped board stays skipped";
    }
}

TEST_F(CampaignSaveTest, OnlyASavedGamesBodyLoadsTheEventResources) {
    eTestTextureRegistry registry;
    currentSettings.smallTextures = false;
    // Starting the episode puts its events, the visit of Hera among them, into the board city. The
    // check that follows makes sure there is something whose resources could be loaded.
    c.startEpisode();
    ASSERT_FALSE(c.parentBoard->boardCity(0)->rootEvents().empty());
    for(const char* tag : {sPackTag, sSavedGameTag}) {
        SCOPED_TRACE(tag);
        // The flag is global and would stay set from an earlier case or test, so it is cleared
        // before each load.
        eGameTextures::godTextures[0].heraLoaded = false;
        eCampaign r;
        ASSERT_EQ(load(r, bytes(c, tag)), "");
        EXPECT_EQ(eGameTextures::godTextures[0].heraLoaded, std::string(tag) == sSavedGameTag);
    }
}

// 17 is the highest picture that loads; the damage cases further down show 18 and -1 being
// refused.
TEST_F(CampaignSaveTest, EveryPictureTheEditorOffersReadsBack) {
    for(const int picture : {0, 16, 17}) {
        c.classicCampaignId = picture;
        eCampaign r;
        ASSERT_EQ(load(r, bytes(c)), "") << picture;
        EXPECT_EQ(r.classicCampaignId, picture);
    }
}

TEST_F(CampaignSaveTest, ValuesPlayWouldMisuseFailTheReadNamingTheField) {
    // The damage is done to a campaign before it is written. Writing does not check the values, so
    // the bytes are sound apart from the one field, and the error has to name it.
    struct eCase {
        const char* field;
        std::function<void(eCampaign&)> damage;
    };
    // fill leaves two parent episodes, so the current one may be 0 to 2, where 2 means that both
    // are played; 3 and -1 are refused. There are four colonies, so a played colony may be 0 to 3.
    const std::vector<eCase> cases = {
            {"classic id", [](eCampaign& k) { k.classicCampaignId = 18; }},
            {"classic id", [](eCampaign& k) { k.classicCampaignId = -1; }},
            {"episode type", [](eCampaign& k) { k.currentEpisodeType = eEpisodeType(2); }},
            {"difficulty", [](eCampaign& k) { k.difficulty = eDifficulty(5); }},
            {"price", [](eCampaign& k) { k.prices[eResourceType::wheat] = -1; }},
            {"current parent episode", [](eCampaign& k) { k.currentParentEpisode = 3; }},
            {"current parent episode", [](eCampaign& k) { k.currentParentEpisode = -1; }},
            {"current colony episode",
             [](eCampaign& k) {
                 // The type is changed too, so that index 4 is tried while a colony is being
                 // played. The next case uses 5 with the parent city current.
                 k.currentEpisodeType = eEpisodeType::colony;
                 k.currentColonyEpisode = 4;
             }},
            {"current colony episode", [](eCampaign& k) { k.currentColonyEpisode = 5; }},
            {"played colony", [](eCampaign& k) { k.playedColonies = {1, 4}; }},
            {"played colony", [](eCampaign& k) { k.playedColonies = {-1}; }},
            {"colony episode count", [](eCampaign& k) { k.colonyBoards.pop_back(); }},
            {"colony board count",
             [](eCampaign& k) {
                 // Boards left out take no bytes: a long list of played
                 // colonies must not make thousands of empty boards.
                 for(int i = 4; i < 2000; i++) {
                     // Adds the same board 1996 times and lists each new index as played, so none
                     // of them is written. The count in the data is then the one thing that can
                     // give the excess away.
                     k.colonyBoards.push_back(k.colonyBoards[0]);
                     k.playedColonies.push_back(i);
                 }
             }},
            {"set-aside good", [](eCampaign& k) { k.parentSetAsides[0]->resource = 3; }},
            {"set-aside good", [](eCampaign& k) { k.colonySetAsides[0]->resource = 0; }},
            {"set-aside count", [](eCampaign& k) { k.colonySetAsides[0]->count = -2; }},
            {"event type 999 unknown",
             [](eCampaign& k) {
                 // Sits in the second parent episode, so the reader gets through the boards and
                 // the first episode before it meets the unknown type.
                 k.parentEpisodes[1]->events[0].push_back(
                         std::make_shared<eUnknownTestEvent>(k.parentBoard.get()));
             }},
    };
    for(const eCase& k : cases) {
        SCOPED_TRACE(k.field);
        eCampaign w;
        fill(w);
        // Each case works on its own filled campaign, so one damage cannot hide another.
        k.damage(w);
        eCampaign r;
        const std::string error = load(r, bytes(w));
        EXPECT_NE(error.find(k.field), std::string::npos) << error;
    }
}

TEST_F(CampaignSaveTest, IndexesAtTheirLimitsLoadAndPlay) {
    // The last colony played now, every colony played; and a campaign
    // whose parent-city episodes are all played.
    c.playedColonies = {0, 1, 2, 3};
    // Colony 1 has a world city and can be started, which colony 2 could not.
    c.currentEpisodeType = eEpisodeType::colony;
    c.currentColonyEpisode = 1;
    eCampaign r;
    ASSERT_EQ(load(r, bytes(c)), "");
    ASSERT_EQ(r.currentEpisode(), r.colonyEpisodes[1].get());
    r.startEpisode();
    play(*r.colonyBoards[1], 10);
    // All four colonies are marked as played, so none is left to choose, and finishing has to lead
    // back to the parent city.
    EXPECT_TRUE(r.selectableColonies().empty());
    r.finishEpisode();
    EXPECT_EQ(r.currentEpisodeType, eEpisodeType::parentCity);
    r.startEpisode();
    play(*r.parentBoard, 10);

    c.currentEpisodeType = eEpisodeType::parentCity;
    // With two episodes, 2 is one past the last and the highest index that loads. It names no
    // episode, so starting and finishing must do nothing while the board can still run.
    c.currentParentEpisode = 2;
    eCampaign done;
    ASSERT_EQ(load(done, bytes(c)), "");
    EXPECT_EQ(done.currentEpisode(), nullptr);
    done.startEpisode();
    done.finishEpisode();
    play(*done.parentBoard, 5);
}

TEST_F(CampaignSaveTest, EveryTruncationFailsCleanly) {
    const std::string data = bytes(c);
    // Every offset of the leading fields and of the tail, a stride through
    // the boards between.
    for(size_t n = 0; n < data.size(); n += (n < 120 || n + 160 > data.size()) ? 1 : 61) {
        eCampaign r;
        const std::string error = load(r, data.substr(0, n));
        // No shorter piece of the body may pass as a whole one, so each cut has to give an error.
        ASSERT_NE(error, "") << "a body cut at " << n << " of " << data.size();
    }
}

TEST_F(CampaignSaveTest, CopyEpisodeCopiesExactlyAtAnySize) {
    eParentCityEpisode& source = *c.parentEpisodes[0];
    source.drachmas[1] = 42;
    eParentCityEpisode& target = *c.parentEpisodes[1];
    // The target gets a goal, a treasury and a sanctuary limit of its own. They must be gone after
    // the copy, or its written form would differ from the source.
    target.goals.push_back(std::make_shared<eEpisodeGoal>());
    target.drachmas[9] = 1;
    target.maxSanctuaries[0] = 3;
    // Compares episodes by their written form, which covers every field that a saved game would
    // hold.
    const auto written = [](const eEpisode& e) {
        return worldBytes([&](eWriteStream& dst) { e.write(dst); });
    };
    ASSERT_TRUE(c.copyEpisode(source, target));
    EXPECT_EQ(written(target), written(source));
    EXPECT_EQ(target.goals.size(), 1u) << "the target was cleared first";

    // Colony episodes keep their world city.
    ASSERT_TRUE(c.copyEpisode(*c.colonyEpisodes[1], *c.colonyEpisodes[3]));
    // The copy goes to the episode at index 3 and brings the source's world city with it, so the
    // link is restored as part of copying.
    EXPECT_EQ(c.colonyEpisodes[3]->worldCity, c.worldBoard.city(2));

    // An episode whose written form outgrows the default buffer.
    for(int i = 0; i < 60000; i++) {
        const auto g = std::make_shared<eEpisodeGoal>();
        g->type = 1;
        // Each goal has its own number, so that goals lost, doubled or out of order would change
        // the bytes.
        g->required = i;
        source.goals.push_back(g);
    }
    // Makes sure that the episode really is past 1000000 bytes; without it the copy below might
    // test nothing new.
    ASSERT_GT(written(source).size(), 1000000u);
    ASSERT_TRUE(c.copyEpisode(source, target));
    EXPECT_EQ(written(target), written(source));
}

namespace {
// Packs under a temporary program folder's "../Adventures/".
class CampaignPackTest : public CampaignSaveTest {
protected:
    // The pack has the same name as its folder: Saved gives Adventures/Saved/Saved.epak. The path
    // is relative to the root of the temporary folder.
    std::string packPath(const std::string& n) const {
        return "Adventures/" + n + "/" + n + ".epak";
    }
    // Made after the base class has filled c, so the campaign itself must not depend on the
    // folder.
    eTempProgramFolder folder;
};
} // namespace

TEST_F(CampaignPackTest, WritePackThenReadPack) {
    // The program's own campaign: its texts lie beside the pack.
    c.fromClassic = false;
    c.title = "The Title";
    ASSERT_TRUE(c.writePack());
    ASSERT_TRUE(folder.exists("Adventures/Saved/Saved.txt"));
    const std::string pack = folder.read(packPath("Saved"));
    EXPECT_EQ(pack, bytes(c)) << "the header, then the body";
    // The pack is written under a second name ending in .part first, and that file must be gone
    // after a successful write.
    EXPECT_FALSE(folder.exists(packPath("Saved") + ".part"));

    // The pack in another folder: the folder's name holds.
    folder.write(packPath("Other"), pack);
    eCampaign r;
    ASSERT_TRUE(r.readPack("Other"));
    // The body still says Saved, but the folder the pack was read from decides the name.
    EXPECT_EQ(r.name, "Other");
    EXPECT_EQ(r.colonyEpisodes[0]->worldCity, r.worldBoard.city(1)) << "fix-ups ran";

    eCampaign s;
    ASSERT_TRUE(s.readPack("Saved"));
    // The title is not taken from c but from the text file written beside the pack.
    EXPECT_EQ(s.title, "The Title") << "the texts were read";
    ASSERT_TRUE(s.writePack());
    EXPECT_EQ(folder.read(packPath("Saved")), pack) << "write, read, write: the same bytes";
}

TEST_F(CampaignPackTest, TheTextFileIsWrittenOnlyWhenMissing) {
    c.title = "First";
    ASSERT_TRUE(c.writePack());
    // The second write must leave the text file alone, so that texts edited by hand are not lost
    // when the campaign is saved again.
    c.title = "Second";
    ASSERT_TRUE(c.writePack());
    const std::string text = folder.read("Adventures/Saved/Saved.txt");
    EXPECT_NE(text.find("\"First\""), std::string::npos);
    // With the file gone, the next write makes it anew, now from the current title.
    std::filesystem::remove(folder.root() + "Adventures/Saved/Saved.txt");
    ASSERT_TRUE(c.writePack());
    EXPECT_NE(folder.read("Adventures/Saved/Saved.txt").find("\"Second\""), std::string::npos);
}

TEST_F(CampaignPackTest, PacksThatCannotBeReadAreRefused) {
    const std::string good = bytes(c);
    // printed is a part of the expected output; when it is empty, the read must print nothing at
    // all.
    struct eCase {
        const char* name;
        std::string packName;
        std::string content; // none written when empty
        bool result;
        std::string printed;
    };
    const std::string savedTag = bytes(c, sSavedGameTag);
    std::string newer = good;
    // The header begins with a four-byte length and the ten characters of eTesk.epak, so byte 14
    // is the first byte of the version. Changing it to 4 makes the pack newer than the program.
    newer[4 + 10] = 4; // the version after the counted tag
    const std::string root = folder.bin() + "../Adventures/";
    // A newer version is the one case that succeeds: it is reported and then read. The last case
    // lacks three bytes, so the read gets as far as the closing message id before it fails.
    const std::vector<eCase> cases = {
            {"no file", "Missing", "", false, ""},
            {"a path, not a name", "../Adventures/Saved", "", false, ""},
            {"the saved game's tag", "Game", savedTag, false,
             "Invalid file '" + root + "Game/Game.epak' format 'eTesk.et', expected 'eTesk.epak'.\n"},
            {"a newer version", "Newer", newer, true,
             "Attempting to read '" + root +
                     "Newer/Newer.epak' format 'eTesk.epak' version '4' newer than the executable.\n"},
            {"cut short", "Short", good.substr(0, good.size() - 3), false,
             "Invalid file '" + root + "Short/Short.epak': "},
    };
    // A good pack named Saved exists, but asking for it by a path has to be refused all the same.
    folder.write("Adventures/Saved/Saved.epak", good);
    for(const eCase& k : cases) {
        SCOPED_TRACE(k.name);
        if(!k.content.empty()) folder.write(packPath(k.packName), k.content);
        eCampaign r;
        // Output is captured around the read alone and collected before any check, so a failed
        // check does not end up in it.
        testing::internal::CaptureStdout();
        const bool ok = r.readPack(k.packName);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, k.result);
        if(k.printed.empty()) {
            EXPECT_EQ(out, "");
        } else {
            EXPECT_NE(out.find(k.printed), std::string::npos) << out;
        }
        if(!ok) {
            // A read that fails halfway must not leave a partly filled campaign behind for the
            // caller to use.
            EXPECT_EQ(r.parentBoard, nullptr) << "nothing of a failed read is kept";
            EXPECT_TRUE(r.parentEpisodes.empty());
            EXPECT_TRUE(r.worldBoard.cities().empty());
        }
    }
}

TEST_F(CampaignPackTest, AFailedWriteKeepsTheOldPack) {
    ASSERT_TRUE(c.writePack());
    const std::string old = folder.read(packPath("Saved"));
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directories(folder.root() + packPath("Saved") + ".part");
    // Changes the content, so that a write that got through after all would show as a difference
    // from the old pack.
    c.prices[eResourceType::wheat] = 1;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.writePack());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(folder.read(packPath("Saved")), old);

    // The campaign's folder cannot be made: a file stands in its place.
    folder.write("Adventures/Blocked", "x");
    c.name = "Blocked";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.writePack());
    // The failure has to be reported in the output and not only by the result.
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");

    // A name that is not one plain folder name opens nothing.
    for(const char* bad : {"", "..", "a/b", "../Escape"}) {
        // Covers an empty name, the parent folder, a name with a folder in it and a path leading
        // out of Adventures.
        c.name = bad;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(c.writePack()) << bad;
        testing::internal::GetCapturedStdout();
    }
    // Refusing the write is not enough: no folder may have been made along the way, inside or
    // outside Adventures.
    EXPECT_FALSE(folder.exists("Escape"));
    EXPECT_FALSE(folder.exists("Adventures/a"));
}

// The episode's own events live on the parent board too, ahead of the
// events the episode's start puts into the city: numbering must not depend
// on that, or a game saved, loaded and saved again would differ.
TEST_F(CampaignSaveTest, AStartedEpisodeWritesBackTheSameBytes) {
    // Has to exist before the loads below: the body carries the saved game's tag, and reading it
    // loads the textures of the events.
    eTestTextureRegistry registry;
    currentSettings.smallTextures = false;
    c.startEpisode();
    ASSERT_FALSE(c.parentBoard->boardCity(0)->rootEvents().empty());
    const std::string first = bytes(c, sSavedGameTag);
    eCampaign r;
    ASSERT_EQ(load(r, first), "");
    const std::string second = bytes(r, sSavedGameTag);
    // Must hold before the next check, since mismatch walks the second text over the length of the
    // first and would run past a shorter one.
    ASSERT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first) << "first difference at byte "
                                 << std::mismatch(first.begin(), first.end(), second.begin()).first -
                                            first.begin();
    // The loaded board also has to run: equal bytes do not show that its events and links work in
    // play.
    play(*r.parentBoard, 5);
}
