/*
 * Builds older adventure files in memory with ePakAdventureWriter, writes them to a temporary
 * folder, runs importClassicCampaign on them and checks the resulting eCampaign and the text it
 * printed. The fixture points the global gameDataDirectory at that folder, so imports, writePack
 * and readPack work on the same tree. Several tests go on to save the campaign, read it into a
 * second one and save again, comparing the two packs byte for byte; two start an episode on the
 * campaign read back. Text checks must come right after their import, since the next import
 * replaces the kept output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/egameevent.h"
#include "events/egodquestevents.h"
#include "import/eimportclassiccampaign.h"
#include "support/boardinvariants.h"
#include "support/pakfixtures.h"
#include "support/tempprogramfolder.h"
#include "text/egametexts.h"

namespace {
// Adventures written under a temporary older game's "Adventures/".
class ClassicCampaignTest : public ::testing::Test {
protected:
    // The initializer list copies the global before the body overwrites it; assigning both in the
    // body in the other order would lose the old value. The folder member is already built when
    // the body runs.
    ClassicCampaignTest() : savedDataDirectory(gameDataDirectory) {
        gameDataDirectory = folder.root();
    }
    // This body runs before the members are destroyed, so the global stops naming the temporary
    // folder before that folder object goes away.
    ~ClassicCampaignTest() override { gameDataDirectory = savedDataDirectory; }

    // Returns the full path to hand to import. Writing the same name again truncates the old file,
    // which is why loops can reuse the default name.
    std::string write(const ePakBytes& bytes, const std::string& name = "Adv.pak") {
        const std::string path = folder.root() + "Adventures/" + name;
        std::filesystem::create_directories(folder.root() + "Adventures");
        // The stream is a temporary that is destroyed at the end of this statement, so the bytes
        // are flushed and the file is closed before the importer opens it.
        std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Imports the file into the campaign, keeping what was printed.
    bool import(eCampaign& c, const std::string& path, const std::string& title = "Title") {
        // GoogleTest permits one stdout capture at a time, so a test must not have its own capture
        // open when it calls import.
        testing::internal::CaptureStdout();
        const bool ok = importClassicCampaign(c, title, path);
        printed = testing::internal::GetCapturedStdout();
        return ok;
    }

    // A small map block: the first carries the world.
    static ePakBytes map(bool first) {
        // Later blocks clear the first flag and carry no world, so a file needs map(true) before
        // its map(false) blocks.
        ePakMapSpec s = variedPakMap(24);
        if(first) setPakWorld(s, pakAdventureWorld());
        else s.first = false;
        return writePakMapBlock(s);
    }

    eTempProgramFolder folder;
    std::string savedDataDirectory;
    // Output of the latest import, overwritten by the next one.
    std::string printed;
};
} // namespace

// Pokes values at absolute offsets instead of using setGoals and setEvents, so the positions of
// the tables are pinned here by number and do not rest on the writer's own idea of them.
TEST_F(ClassicCampaignTest, TheTablesOfEachVersion) {
    struct eCase {
        bool version2;
        size_t header;
        size_t goalCount;
        size_t goals;
        size_t eventCount;
        size_t events;
    };
    // Version 2 does not shift everything equally: the header and the event tables lie 1064 bytes
    // later (835185 to 836249), the goal tables 1068 bytes later (837263 to 838331). One common
    // shift would misread one of the two groups.
    const eCase cases[] = {{false, 835185, 837263, 837303, 799297, 38874},
                           {true, 836249, 838331, 838371, 800361, 39938}};
    for(const auto& c : cases) {
        ePakAdventureWriter w(c.version2, false);
        w.setParentCount(1);
        w.set8(c.header, 3);
        w.set8(c.goalCount, 1);
        w.set8(c.goals, 1);        // treasury
        // The 16-bit number 4 bytes into a goal record comes out as the goal's required amount.
        w.set16(c.goals + 4, 777);
        w.set8(c.eventCount, 1);
        w.set8(c.events, 8);       // a wage change
        w.set16(c.events + 12, 4);
        eCampaign k;
        // The import reports failure because no map was added, yet it has already filled the
        // episodes. A false result therefore does not mean an empty campaign.
        EXPECT_FALSE(import(k, write(w.bytes()))) << "no parent map";
        EXPECT_EQ(k.classicCampaignId, 1) << c.version2;
        ASSERT_EQ(k.parentEpisodes.size(), 1u);
        const eParentCityEpisode& e = *k.parentEpisodes[0];
        ASSERT_EQ(e.goals.size(), 1u) << c.version2;
        EXPECT_EQ(e.goals[0]->type, 1);
        EXPECT_EQ(e.goals[0]->required, 777);
        // Events are grouped by city id. With no map there is no world city to take an id from, so
        // the key is -1.
        ASSERT_EQ(e.events.at(-1).size(), 1u) << "filed under city -1 without a map";
        EXPECT_EQ(e.events.at(-1)[0]->type(), 34);
        // Compares the first line with its newline. If nothing was printed, npos + 1 wraps to 0
        // and the resulting empty string fails the comparison.
        EXPECT_EQ(printed.substr(0, printed.find('\n') + 1),
                  std::string("Title ") + (c.version2 ? "2.0" : "1.0") + " greek\n");
    }
}

// Writer slots 0 to 9 are the parent episodes and 10 to 13 the colonies. The two slots get
// different goal counts and amounts, so tables assigned to the wrong episodes show up at once.
TEST_F(ClassicCampaignTest, ColonyGoalsComeFirst) {
    ePakAdventureWriter w(true, false);
    w.setParentCount(1);
    w.setGoals(0, {{0, {100, 0, 0, 0}}});
    w.setGoals(10, {{1, {200, 0, 0, 0}}, {1, {300, 0, 0, 0}}});
    w.addMap(map(true));
    w.addMap(map(false));
    eCampaign k;
    ASSERT_TRUE(import(k, write(w.bytes())));
    ASSERT_EQ(k.parentEpisodes[0]->goals.size(), 1u);
    EXPECT_EQ(k.parentEpisodes[0]->goals[0]->required, 100);
    ASSERT_EQ(k.colonyEpisodes[0]->goals.size(), 2u);
    EXPECT_EQ(k.colonyEpisodes[0]->goals[1]->required, 300);
}

// The first map fills the board shared by the parent episodes and each further map fills one
// colony. Three maps therefore fill two colonies, while one map or none fills no colony.
TEST_F(ClassicCampaignTest, ParentEpisodesShareOneBoardAndMapsFillColonies) {
    struct eCase {
        int maps;
        int filledColonies;
    };
    for(const eCase c : {eCase{1, 0}, eCase{3, 2}, eCase{0, 0}}) {
        ePakAdventureWriter w(false, false);
        w.setParentCount(3);
        for(int m = 0; m < c.maps; m++) w.addMap(map(m == 0));
        eCampaign k;
        EXPECT_EQ(import(k, write(w.bytes())), c.maps > 0) << c.maps;
        ASSERT_EQ(k.parentEpisodes.size(), 3u);
        for(const auto& e : k.parentEpisodes) {
            EXPECT_EQ(e->board, k.parentBoard.get());
            // The episodes hold the address of the campaign's own worldBoard member, so they
            // depend on the campaign object staying where it is.
            EXPECT_EQ(e->worldBoard, &k.worldBoard);
        }
        EXPECT_EQ(k.parentBoard->width() > 1, c.maps > 0);
        // The four colony boards and episodes exist whatever the number of maps; those without a
        // map keep a 1 x 1 board.
        ASSERT_EQ(k.colonyBoards.size(), 4u);
        ASSERT_EQ(k.colonyEpisodes.size(), 4u);
        for(int i = 0; i < 4; i++) {
            const bool filled = i < c.filledColonies;
            EXPECT_EQ(k.colonyEpisodes[i]->board, k.colonyBoards[i].get());
            EXPECT_EQ(k.colonyBoards[i]->width() == 1 && k.colonyBoards[i]->height() == 1,
                      !filled)
                    << c.maps << " colony " << i;
            // Colony i belongs to world city 1 + i. With three maps, colonies 0 and 1 get cities 1
            // and 2, and colonies 2 and 3 keep a null city.
            EXPECT_EQ(k.colonyEpisodes[i]->worldCity,
                      filled ? k.worldBoard.city(1 + i) : nullptr);
        }
    }
}

TEST_F(ClassicCampaignTest, CampaignMessages) {
    // gameMessages outlives the test, so both entries are erased at the end. The checks use
    // EXPECT, not ASSERT, because an ASSERT that fails would return before the erasing.
    gameMessages[5001] = {"Big", "Start here", "sub"};
    gameMessages[5002] = {"End", "All done", ""};
    struct eCase {
        uint16_t id1;
        uint16_t id2;
        std::string title;
        std::string completion;
    };
    // Ids 0 and 65535 both give no message: the text stays empty and the stored id becomes 0, so
    // 65535 is not carried over into the campaign.
    const eCase cases[] = {{5001, 5002, "Big", "All done"},
                           {0, 5002, "", "All done"},
                           {65535, 5002, "", "All done"},
                           {5001, 65535, "Big", ""}};
    for(const auto& c : cases) {
        ePakAdventureWriter w(false, false);
        w.setCampaignMessages(c.id1, c.id2);
        // The import's result is not checked here: no map was added, so it would be false, but the
        // messages are set anyway.
        eCampaign k;
        import(k, write(w.bytes()));
        EXPECT_EQ(k.title, c.title) << c.id1;
        EXPECT_EQ(k.introduction, c.title.empty() ? "" : "Start here");
        EXPECT_EQ(k.introMessageId, c.title.empty() ? 0 : 5001);
        EXPECT_EQ(k.completion, c.completion) << c.id2;
        EXPECT_EQ(k.completionMessageId, c.completion.empty() ? 0 : 5002);
    }
    gameMessages.erase(5001);
    gameMessages.erase(5002);
}

// Gods and the monster are set once for the whole adventure, while events and sanctuaries are set
// by slot. The test looks at a second parent episode and a colony to see that the shared values
// reach more than the first episode.
TEST_F(ClassicCampaignTest, SharedGodsAndMonsterServeEveryEpisode) {
    ePakAdventureWriter w(false, false);
    w.setParentCount(2);
    w.setOpponentGod(0, 11);   // Hades
    w.setOpponentGod(1, 50);   // none
    w.setFriendlyGod(0, 12);   // Hera
    // Slot 4 is used with slots 1 to 3 left unset; the expected list is still just Hera and
    // Apollo, in slot order and without gaps.
    w.setFriendlyGod(4, 3);    // Apollo
    w.setMonster(4);           // Minotaur; not the map reader's table
    for(const int slot : {0, 1, 10}) {
        w.setSanctuaries(slot, {1, 0, 0, 0, 1, 0}, 2);
        // The quest names no hero directly. Opponent god 0 is Hades, whose monster is Cerberus, so
        // the expected hero is the slayer of Cerberus.
        auto quest = variedPakEvent(7);  // a quest for opponent god 0's slayer
        auto monster = variedPakEvent(8);
        monster.items = {2, 2, 2};
        w.setEvents(slot, {quest, monster});
    }
    w.addMap(map(true));
    w.addMap(map(false));
    eCampaign k;
    ASSERT_TRUE(import(k, write(w.bytes())));
    const std::vector<int> gods = {int(eGodType::hera), int(eGodType::apollo)};
    EXPECT_EQ(k.parentEpisodes[1]->friendlyGods.at(0), gods);
    EXPECT_EQ(k.colonyEpisodes[0]->friendlyGods.at(1), gods);
    // The two pointers have different episode types; the casts give them the common base type that
    // the braced list needs.
    for(const eEpisode* e : {static_cast<eEpisode*>(k.parentEpisodes[1].get()),
                             static_cast<eEpisode*>(k.colonyEpisodes[0].get())}) {
        // Parent and colony events are filed under different city ids, so the test takes the first
        // group instead of naming a key.
        const auto& list = e->events.begin()->second;
        ASSERT_EQ(list.size(), 2u);
        const auto* const q = dynamic_cast<eGodQuestEvent*>(list[0].get());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->hero(), int(monsterSlayer(eMonsterType::cerberus)));
    }
    EXPECT_NE(printed.find(monsterName(eMonsterType::minotaur) + "\n\n"), std::string::npos);
    const std::string hades = gameText(157, godTextIndex(eGodType::hades));
    // An id that names no god is reported by number and the slot is then treated as empty, without
    // stopping the import.
    EXPECT_NE(printed.find("Opponent  0 " + hades + "\nInvalid god id 50\nNo opponent god 1\n"),
              std::string::npos)
            << printed.substr(0, 400);
    EXPECT_NE(printed.find("Friendly  0 "), std::string::npos);
    EXPECT_EQ(printed.find("Opponent  1"), std::string::npos);
}

// The name is what stands before the last dot, or the whole file name when there is no dot.
// "...pak" thus gives ".." and "..pak" gives ".".
TEST_F(ClassicCampaignTest, NamesFromTheFileName) {
    struct eCase {
        std::string file;
        std::string name;
        bool refused;
    };
    const eCase cases[] = {{"Abc.pak", "Abc", false},
                           {"Abc", "Abc", false},
                           {"Odyssey.map", "Odyssey", false},
                           {"...pak", "..", true},
                           {"..pak", ".", true}};
    for(const auto& c : cases) {
        ePakAdventureWriter w(false, false);
        // The file has a valid first map, so the name alone can cause a refusal.
        w.addMap(map(true));
        eCampaign k;
        const bool ok = import(k, write(w.bytes(), c.file));
        EXPECT_EQ(k.name, c.name) << c.file;
        EXPECT_EQ(ok, !c.refused) << c.file;
        // The name, the origin flag and the file name are set even when the import is refused.
        EXPECT_TRUE(k.fromClassic);
        EXPECT_EQ(k.classicFileName, c.file);
    }
}

TEST_F(ClassicCampaignTest, AShortFileGivesNoEpisodes) {
    ePakAdventureWriter w(true, true);
    w.setParentCount(2);
    w.setStartYear(-1500);
    w.setDrachmas(3000);
    ePakBytes bytes = w.bytes();
    // 835000 lies below the header offsets of both versions, 835185 and 836249, so the year and
    // drachmas set above must not reach the campaign.
    bytes.resize(835000);
    eCampaign k;
    EXPECT_FALSE(import(k, write(bytes)));
    EXPECT_TRUE(k.parentEpisodes.empty());
    EXPECT_EQ(k.date.year, 0);
    EXPECT_EQ(k.drachmas.at(0), 0);
    EXPECT_EQ(k.classicCampaignId, 0);
    EXPECT_EQ(k.colonyEpisodes.size(), 4u);

    // A file that does not open.
    eCampaign m;
    EXPECT_FALSE(import(m, folder.root() + "Adventures/Missing.pak"));
    // The name comes from the path, so it is set even though the file could not be opened.
    EXPECT_EQ(m.name, "Missing");
    EXPECT_TRUE(m.parentEpisodes.empty());
}

TEST_F(ClassicCampaignTest, AStartInYearZeroSavesAndReadsBack) {
    // Year 0 is no calendar year, but the file may hold it: the imported
    // campaign is saved with it and must load again.
    ePakAdventureWriter w = fullPakAdventure(false, false, 1, 24, 4, 1);
    w.setStartYear(0);
    eCampaign k;
    ASSERT_TRUE(import(k, write(w.bytes(), "Zero.pak")));
    // The arguments are day, month and year, with months counted from 0.
    EXPECT_EQ(k.date, eDate(1, 0, 0));
    ASSERT_TRUE(k.writePack());
    const std::string pack = folder.read("Adventures/Zero/Zero.epak");
    eCampaign r;
    ASSERT_TRUE(r.readPack("Zero"));
    EXPECT_EQ(r.date, eDate(1, 0, 0));
    ASSERT_TRUE(r.writePack());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary packs on a failure.
    EXPECT_TRUE(folder.read("Adventures/Zero/Zero.epak") == pack);

    // Its first episode starts in year 0 and steps on to year 1.
    r.currentParentEpisode = 0;
    r.startEpisode();
    // A copy, so adding months below leaves the board's own date alone.
    eDate d = r.parentBoard->date();
    EXPECT_EQ(d.year, 0);
    d.addMonths(12);
    EXPECT_EQ(d.year, 1);
}

TEST_F(ClassicCampaignTest, WhateverTheRecordsHoldTheSavedCampaignLoads) {
    // Records of the kinds the import knows, every other field drawn at
    // random (small numbers, 0xFFFF or anything), goals of any kind and a
    // random start year: whatever the import makes, a save of it loads
    // and saves the same bytes.
    const int kinds[] = {1, 2, 3, 4, 8, 9, 13, 15, 16, 19, 20, 21, 23, 24, 25, 26, 27, 28};
    for(const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fixed seed gives the same sequence with every standard library. The numbers are
        // reduced with % because the results of the standard distributions may differ between
        // libraries.
        std::mt19937 random(seed);
        const auto value = [&random]() -> uint16_t {
            switch(random() % 3) {
            case 0: return static_cast<uint16_t>(random() % 20);
            case 1: return 0xFFFF;
            default: return static_cast<uint16_t>(random());
            }
        };
        // Calls inside a braced list run from left to right, which keeps the draws in a fixed
        // order for a given seed.
        const auto three = [&value] { return std::array<uint16_t, 3>{value(), value(), value()}; };
        // Seeds 1 to 4 run through the four combinations of the first two flags: 1 sets neither, 2
        // the first, 3 the second and 4 both.
        ePakAdventureWriter w = fullPakAdventure(seed % 2 == 0, seed > 2, 1, 24, 0, 3);
        // Seed 1 forces year 0; the others take the low 16 bits of a draw, which may be negative.
        w.setStartYear(static_cast<int16_t>(seed == 1 ? 0 : random()));
        // 14 slots are the 10 parent episodes and the 4 colonies.
        for(int slot = 0; slot < 14; slot++) {
            std::vector<ePakEventSpec> events(40);
            for(auto& e : events) {
                e.type = static_cast<uint8_t>(kinds[random() % std::size(kinds)]);
                e.delayMonths = static_cast<uint8_t>(random());
                e.items = three();
                e.amount = three();
                e.quest = value();
                e.years = three();
                e.place = three();
                e.followUp = value();
                // Unlike its neighbours this field is held to 0 to 3.
                e.occurrence = static_cast<uint16_t>(random() % 4);
                e.disabled = value();
                e.warning = value();
                e.selector = value();
                e.targets = three();
                e.aggressiveness = value();
                e.effect = static_cast<int16_t>(value());
                e.secondPlace = three();
                e.subtype = value();
                e.attacker = value();
                e.wave = value();
            }
            w.setEvents(slot, events);
            std::vector<ePakGoalSpec> goals(6);
            for(auto& g : goals) {
                g.id = static_cast<uint16_t>(random() % 17);
                for(auto& v : g.values) v = value();
            }
            w.setGoals(slot, goals);
        }
        eCampaign k;
        ASSERT_TRUE(import(k, write(w.bytes(), "Random.pak")));
        ASSERT_TRUE(k.writePack());
        // Must be read before r.writePack(), which writes to the same path.
        const std::string pack = folder.read("Adventures/Random/Random.epak");
        eCampaign r;
        testing::internal::CaptureStdout();
        const bool read = r.readPack("Random");
        // Ends the capture before the assertion, so that a failed read can show its output and the
        // next seed's import can start a new capture.
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(read) << out;
        ASSERT_TRUE(r.writePack());
        EXPECT_TRUE(folder.read("Adventures/Random/Random.epak") == pack);
    }
}

// The file's tables have room for 10 parent episodes, 6 goals and 150 events; a larger count is
// reported and cut instead of reading past its table.
TEST_F(ClassicCampaignTest, CountsBeyondTheirTablesAreCut) {
    ePakAdventureWriter w(false, false);
    w.setParentCount(14);
    w.setGoalCount(0, 9);
    w.setEventCount(0, 200);
    eCampaign k;
    import(k, write(w.bytes()));
    EXPECT_EQ(k.parentEpisodes.size(), 10u);
    EXPECT_NE(printed.find("Parent episode count 14 above 10\n"), std::string::npos);
    EXPECT_NE(printed.find("Goal count 9 above 6\n"), std::string::npos);
    EXPECT_NE(printed.find("200 events\nEvent count 200 above 150\n"), std::string::npos);
}

TEST_F(ClassicCampaignTest, AWholeAdventureSavesReadsBackAndPlays) {
    const ePakAdventureWriter w = fullPakAdventure(true, true, 5, 40, 150);
    eCampaign k;
    ASSERT_TRUE(import(k, write(w.bytes(), "Whole.pak")));
    EXPECT_EQ(k.classicCampaignId, 11);
    EXPECT_EQ(k.date, eDate(1, 0, -1200));
    EXPECT_EQ(k.drachmas.at(0), 4000);
    ASSERT_EQ(k.parentEpisodes.size(), 10u);
    EXPECT_EQ(k.parentEpisodes[1]->colonyFollows, 1);
    for(const auto& c : k.colonyEpisodes) {
        ASSERT_NE(c->worldCity, nullptr);
        const eCityId id = c->worldCity->cityId();
        EXPECT_EQ(c->goals.size(), 6u);
        EXPECT_FALSE(c->events.at(id).empty());
        // Recovers the colony's index from its place in the vector. Its slot is 10 plus that index
        // and the expected maximum is 2 + slot % 3, so the four colonies should hold 3, 4, 2 and
        // 3.
        EXPECT_EQ(c->maxSanctuaries.at(id), 2 + (10 + int(&c - &k.colonyEpisodes[0])) % 3);
    }
    for(const auto& p : k.parentEpisodes) {
        EXPECT_EQ(p->goals.size(), 6u);
        for(const auto& e : p->events.at(0)) ASSERT_NE(e, nullptr) << "empty entries removed";
        // The atlantean monuments: 176 + 2 allowed with parts from 200.
        const auto* const m = p->availableBuildings.at(0).pyramidEntries().count(eBuildingType(178))
                                      ? &p->availableBuildings.at(0).pyramidEntries().at(
                                                eBuildingType(178))
                                      : nullptr;
        // The lookup counts the key first, so a missing entry arrives here as null and is reported
        // as a failure instead of at() throwing.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->state, 1);
    }

    ASSERT_TRUE(k.writePack());
    const std::string pack = folder.read("Adventures/Whole/Whole.epak");
    ASSERT_FALSE(pack.empty());
    eCampaign r;
    ASSERT_TRUE(r.readPack("Whole"));
    ASSERT_TRUE(r.writePack());
    EXPECT_TRUE(folder.read("Adventures/Whole/Whole.epak") == pack)
            << "write, read, write: the same bytes";

    // The first episode plays a month.
    r.currentParentEpisode = 0;
    r.startEpisode();
    eGameBoard& b = *r.parentBoard;
    b.threadPool().setHardwareConcurrency(2);
    ASSERT_NE(b.boardCity(0), nullptr);
    eBoardInvariants check(b, *b.boardCity(0));
    // Checked once before play, so that a failure after the loop points at the month played and
    // not at the import.
    ASSERT_EQ(check.runAndDescribe(), "");
    const int month = b.date().month;
    // The cap of 600 steps keeps the loop finite if the date stands still.
    for(int i = 0; i < 600 && b.date().month == month; i++) {
        b.scheduleHeatMapTasks();
        b.incTime(50);
        // Workers must be finished before clearPendingDeletes, or a task could still be using an
        // object that is being removed.
        b.waitForWorkers();
        b.clearPendingDeletes();
    }
    // Tells a real change of month from a loop that merely ran into its cap.
    EXPECT_NE(b.date().month, month);
    EXPECT_EQ(check.runAndDescribe(), "");
    b.waitForWorkers();
}

// Without a parent city (a world city of type 0) in the first map's world
// the parent episodes would be filed under no city and the saved campaign
// could not be read again: the import refuses such a file. With one it
// imports, saves and reopens.
TEST_F(ClassicCampaignTest, AWorldWithoutAParentCityIsRefused) {
    for(const bool parent : {true, false}) {
        SCOPED_TRACE(parent ? "with a parent city" : "without a parent city");
        ePakAdventureWriter w(false, false);
        w.setParentCount(1);
        w.setEvents(0, {variedPakEvent(1), variedPakEvent(2)});
        w.setGoals(0, {{1, {500, 0, 0, 0}}});
        ePakMapSpec first = variedPakMap(24);
        // The argument is the home city's type: 0 makes it the parent city, 2 leaves the world
        // without one.
        setPakWorld(first, pakHomeAndColonyWorld(parent ? 0 : 2));
        w.addMap(writePakMapBlock(first));
        const std::string name = parent ? "Parent" : "Orphan";
        eCampaign k;
        ASSERT_EQ(import(k, write(w.bytes(), name + ".pak")), parent) << printed;
        EXPECT_EQ(printed.find("The world has no parent city\n") != std::string::npos, !parent);
        // The refused campaign is not saved, since the rest of the loop checks saving and
        // reopening.
        if(!parent) continue;
        ASSERT_TRUE(k.writePack());
        eCampaign r;
        testing::internal::CaptureStdout();
        const bool read = r.readPack(name);
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(read) << out;
        ASSERT_EQ(r.parentEpisodes.size(), 1u);
        EXPECT_FALSE(r.parentEpisodes[0]->events.at(0).empty());
    }
}
