/*
 * Checks the readers that fill an episode from the bytes of a pak file, and the number tables they
 * convert with. Most tests build a block of bytes, open it as a temporary file, run one reader
 * with stdout captured, and compare the episode's fields, the printed lines and often the final
 * read position. The position counts because a reader that took one byte too many would shift
 * whatever is read next. The monument and quest tests build on data left by an earlier step, so
 * their calls must stay in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/ebuildingtype.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/egodquestevents.h"
#include "events/emonsterevents.h"
#include "import/epakconversions.h"
#include "import/epakepisode.h"
#include "import/epaktables.h"
#include "support/pakfixtures.h"
#include "text/egametexts.h"

namespace {
eBuildingType bt(int t) { return static_cast<eBuildingType>(t); }

// The types whose permission is a flag.
const std::vector<int>& flagTypes() {
    // setFlags() dereferences flagOf() for each number here, so a type without a flag must not be
    // added: flagOf() can give null, and the program would crash instead of reporting a failure.
    static const std::vector<int> types = {3,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34,
                                           49, 50, 51, 52, 53, 54, 55, 60, 61, 63, 64, 125, 126,
                                           191};
    return types;
}

std::set<int> setFlags(eAvailableBuildings& r) {
    std::set<int> out;
    for(const int t : flagTypes()) {
        if(*r.flagOf(bt(t))) out.insert(t);
    }
    return out;
}

// One episode of a campaign and a reader over a few bytes.
class PakEpisodeTest : public ::testing::Test {
protected:
    PakEpisodeTest() {
        board = makeSelfRef<eGameBoard>(&campaign.worldBoard);
        board->resize(4, 4);
        episode.board = board.get();
        episode.worldBoard = &campaign.worldBoard;
    }

    // Replaces the file and reader of the last call, so a reference from an earlier open() dangles
    // afterwards. Finish with one reader, position check included, before opening the next.
    QFile& open(const ePakBytes& bytes, bool version2 = false, bool atlantean = false) {
        file = std::make_unique<ePakTempFile>(bytes);
        reader = std::make_unique<QFile>(file->path());
        reader->isVersion2 = version2;
        reader->isAtlantean = atlantean;
        return *reader;
    }

    // GoogleTest allows one stdout capture at a time, so f must not call printed() itself.
    template <typename F>
    std::string printed(F&& f) {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }

    // A building table of 56 values.
    static ePakBytes buildingTable(const std::array<uint8_t, 56>& values) {
        ePakBytes out;
        for(size_t i = 0; i < values.size(); i++) {
            out.push_back(values[i]);
            // Entries take two bytes, value and padding, but the one at index 3 takes four. The
            // table is therefore 55 * 2 + 4 = 114 bytes long, and index 5, for example, starts at
            // byte 12 and not at 10.
            pakPutZeros(out, i == 3 ? 3 : 1);
        }
        return out;
    }

    // Declared first so that it is destroyed last: board and episode are given pointers to
    // campaign.worldBoard, and episode points at board.
    eCampaign campaign;
    std::shared_ptr<eGameBoard> board;
    eParentCityEpisode episode;
    std::unique_ptr<ePakTempFile> file;
    std::unique_ptr<QFile> reader;
};
} // namespace

// Both cases read the same bytes as version 2; only the Atlantean switch differs, and it adds
// types 34, 63 and 191. Other flag types, such as 21, must stay off although every value is 1.
TEST_F(PakEpisodeTest, BuildingTableOfOnesSetsTheFlagsOfItsTypes) {
    struct eCase {
        bool atlantean;
        std::set<int> flags;
    };
    const eCase cases[] = {
        {false, {51, 27, 53, 54, 55, 61, 64, 60, 3}},
        {true, {51, 27, 53, 54, 55, 61, 64, 60, 3, 34, 191, 63}},
    };
    for(const auto& c : cases) {
        eParentCityEpisode e;
        std::array<uint8_t, 56> ones;
        ones.fill(1);
        QFile& r = open(buildingTable(ones), true, c.atlantean);
        const std::string out = printed([&] { readPakAvailableBuildings(e, r, c.atlantean, 2); });
        auto& record = e.availableBuildings[2];
        EXPECT_EQ(setFlags(record), c.flags) << c.atlantean;
        EXPECT_EQ(*record.stateOf(bt(96)), 0) << "nothing else changes";
        EXPECT_EQ(out, "\n") << "only the closing line";
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.position(), 114) << "56 entries, the fourth of four bytes";
    }
}

// A 1 is silent; the other values print a line each, in table order: index 5, then 24, then 41.
// Index 24 has no name to print, which leaves the line " 0".
TEST_F(PakEpisodeTest, AValueOtherThanOneDisallowsAndPrints) {
    std::array<uint8_t, 56> values;
    values.fill(1);
    values[41] = 0;  // elite housing
    values[24] = 0;  // a position without a type
    values[5] = 7;   // granary: no flag
    auto& record = episode.availableBuildings[0];
    // Both permissions are granted before the read. Otherwise a false flag for 3 would not show
    // that the 0 cleared it.
    record.allow(bt(3), -1);
    record.allow(bt(100), -1);
    QFile& r = open(buildingTable(values));
    const std::string out = printed([&] { readPakAvailableBuildings(episode, r, false, 0); });
    EXPECT_FALSE(*record.flagOf(bt(3)));
    EXPECT_EQ(*record.stateOf(bt(100)), 1) << "a position without a type changes nothing";
    EXPECT_EQ(out, buildingTypeName(bt(35)) + " 7\n" + " 0\n" + buildingTypeName(bt(3)) +
                       " 0\n\n");
}

// Takes types whose permission is kept in different ways: a flag (3), a state that is allowed (97)
// or built (98), and a pyramid record (130). 131 has no record, and 40 only has to pass through
// the call.
TEST_F(PakEpisodeTest, DisallowByKind) {
    eAvailableBuildings r;
    r.allow(bt(3), -1);
    r.allow(bt(97), -1);
    r.setBuilt(bt(98));
    r.pyramidEntry(bt(130)).state = 1;
    for(const int t : {3, 97, 98, 130, 131, 40}) r.disallow(bt(t));
    EXPECT_FALSE(*r.flagOf(bt(3)));
    EXPECT_EQ(*r.stateOf(bt(97)), 0);
    EXPECT_EQ(*r.stateOf(bt(98)), 0) << "even a built sanctuary";
    EXPECT_EQ(r.pyramidEntryOf(bt(130))->state, 0);
    EXPECT_EQ(r.pyramidEntryOf(bt(131)), nullptr) << "no record is made";
}

// Version 2 has oranges at byte 8, which moves the later resources up by one: wood goes from 8 to
// 9, fleece from 13 to 14. For oranges and black marble the Atlantean switch leaves the resource
// as it is but decides whether any building is allowed.
TEST_F(PakEpisodeTest, CityResourcesAllowTheirBuildings) {
    struct eCase {
        bool version2;
        bool atlantean;
        uint8_t byte;
        int resource;  // 0: none
        std::vector<int> allowed;
    };
    const eCase cases[] = {
        {false, false, 1, eResourceType::urchin, {29}},
        {false, false, 2, eResourceType::fish, {28}},
        {false, false, 3, eResourceType::meat, {}},
        {false, false, 4, eResourceType::cheese, {31}},
        {false, false, 5, eResourceType::carrots, {25}},
        {false, false, 6, eResourceType::onions, {26}},
        {false, false, 7, eResourceType::wheat, {24}},
        {false, false, 8, eResourceType::wood, {49}},
        {false, false, 9, eResourceType::bronze, {52}},
        {false, false, 10, eResourceType::marble, {50}},
        {false, false, 11, eResourceType::grapes, {32, 22}},
        {false, false, 12, eResourceType::olives, {32, 21}},
        {false, false, 13, eResourceType::fleece, {30}},
        {false, false, 14, 0, {}},
        {true, false, 8, eResourceType::oranges, {}},
        {true, true, 8, eResourceType::oranges, {33, 23}},
        {true, false, 9, eResourceType::wood, {49}},
        {true, false, 14, eResourceType::fleece, {30}},
        {true, true, 15, 0, {}},
        {true, false, 16, eResourceType::blackMarble, {}},
        {true, true, 16, eResourceType::blackMarble, {126}},
        {true, true, 17, eResourceType::orichalc, {125}},
        {true, true, 18, 0, {}},
    };
    for(const auto& c : cases) {
        eParentCityEpisode e;
        // Only the first byte carries the case; each zero after it prints "none". Byte 11 in a
        // version 1 file thus gives the name of grapes, nine lines of "none" and an empty line.
        ePakBytes bytes(c.version2 ? 12 : 10, 0);
        bytes[0] = c.byte;
        QFile& r = open(bytes, c.version2, c.atlantean);
        const std::string out = printed([&] { readPakCityResources(e, r, 1); });
        auto& record = e.availableBuildings[1];
        const std::string name =
                c.resource ? eResourceType::name(c.resource) + "\n"
                           : "Invalid city resource byte " + std::to_string(c.byte) + "\nnone\n";
        const int nones = c.version2 ? 11 : 9;
        std::string expected = name;
        for(int i = 0; i < nones; i++) expected += "none\n";
        EXPECT_EQ(out, expected + "\n") << int(c.byte);
        std::set<int> allowed;
        for(const int t : flagTypes()) {
            if(*record.flagOf(bt(t))) allowed.insert(t);
        }
        std::set<int> expectedFlags;
        // 32 and 33 are in the case table but not in flagTypes(), so allowed can never hold them.
        // The null check takes types kept without a flag out of the expectation too.
        for(const int t : c.allowed) {
            if(record.flagOf(bt(t))) expectedFlags.insert(t);
        }
        EXPECT_EQ(allowed, expectedFlags) << int(c.byte) << " v2 " << c.version2;
        EXPECT_EQ(r.position(), c.version2 ? 12 : 10);
    }
    // The table of the resource bytes is another one: 14 is horses there.
    testing::internal::CaptureStdout();
    EXPECT_EQ(pakResourceType(14, false), eResourceType::horse);
    testing::internal::GetCapturedStdout();
}

// A slot is listed only when it has a god and its byte is not 0. Slots 1, 4 and 5 have a 1 but no
// god and print nothing; ares in slot 2 prints 0 and is left out; hades shows that 4 serves as
// well as 1. The 9s would turn up as the limit if too few bytes were skipped.
TEST_F(PakEpisodeTest, SanctuariesOfTheFriendlyGodsOnly) {
    ePakFriendlyGods gods;
    gods[0] = {true, eGodType::hera};
    gods[2] = {true, eGodType::ares};
    gods[3] = {true, eGodType::hades};
    //               gods 0-5           unread        limit
    const ePakBytes bytes = {1, 1, 0, 4, 1, 1, 9, 9, 9, 9, 9, 9, 3};
    QFile& r = open(bytes);
    const std::string out = printed([&] { readPakSanctuaries(episode, r, gods, 5); });
    EXPECT_EQ(episode.friendlyGods[5],
              (std::vector<int>{int(eGodType::hera), int(eGodType::hades)}));
    EXPECT_EQ(episode.maxSanctuaries[5], 3);
    const auto name = [](eGodType g) { return gameText(157, godTextIndex(g)); };
    EXPECT_EQ(out, name(eGodType::hera) + " 1\n" + name(eGodType::ares) + " 0\n" +
                       name(eGodType::hades) + " 4\n\nmax sanctuaries 3\n\n");
}

TEST_F(PakEpisodeTest, MonumentsAllowedWithTheirParts) {
    // Two entries: a monument of class 5 (id 103, type 130) and a god's
    // monument (id 107, family 134) for god id 2 (Demeter).
    ePakBytes block(60, 0);
    // The count comes first, then entries of 12 bytes from byte 4 on, with the god id 4 bytes into
    // the entry. The second entry starts at 4 + 12 = 16, and reading stops at 4 + 2 * 12 = 28,
    // whatever follows.
    block[0] = 2;
    block[4] = 103;
    block[16] = 107;
    block[16 + 4] = 2;
    QFile& r = open(block, true, true);
    std::vector<ePakMonument> list;
    readPakMonuments(r, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].type, 130);
    EXPECT_EQ(list[1].type, 134 + int(eGodType::demeter));
    EXPECT_FALSE(list[0].allowed);
    EXPECT_EQ(r.position(), 28);

    // Episode 1: 200 allows the first with part bits 8; 10 leaves the
    // second not allowed.
    ePakBytes parts(24, 0);
    // 200 is 128 + 64 + 8. The 8 is bit 3, so of the five parts the one at index 3 is true and
    // prints as b, the others as w. 200 and 65, which allow a monument, both contain 64; 10 does
    // not.
    parts[0] = 200;
    parts[12] = 10;
    QFile& r1 = open(parts);
    const std::string out = printed([&] { readPakMonumentParts(r1, list); });
    EXPECT_TRUE(list[0].allowed);
    EXPECT_EQ(list[0].parts, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_FALSE(list[1].allowed);
    EXPECT_EQ(out, buildingTypeName(bt(130)) + " w w w b w\n\n");

    auto& record = episode.availableBuildings[0];
    // State 2 is set before anything is applied. A newly allowed monument gets state 1, so the
    // last check would see a 1 if applying overwrote an existing record.
    record.pyramidEntry(bt(134 + int(eGodType::demeter))).state = 2;
    applyPakMonuments(list, episode, 0);
    EXPECT_EQ(record.pyramidEntryOf(bt(130))->state, 1);
    EXPECT_EQ(record.pyramidEntryOf(bt(130))->flags, list[0].parts);

    // Episode 2: byte 0 keeps the first allowed; 65 allows the second,
    // whose built record is kept.
    ePakBytes parts2(24, 0);
    parts2[12] = 65;
    QFile& r2 = open(parts2);
    // The list must be the one from the first episode: the allowed mark builds up across episodes,
    // while the parts are read anew, so the 0 clears the part that 200 had set.
    printed([&] { readPakMonumentParts(r2, list); });
    EXPECT_TRUE(list[0].allowed) << "allowed once, allowed after";
    EXPECT_EQ(list[0].parts, (std::vector<bool>(5, false)));
    EXPECT_TRUE(list[1].allowed);
    applyPakMonuments(list, episode, 0);
    EXPECT_EQ(record.pyramidEntryOf(bt(134 + int(eGodType::demeter)))->state, 2);
}

TEST_F(PakEpisodeTest, MoreMonumentsThanTheBlockHoldsAreCut) {
    // The block really holds 30 entries, 4 + 12 * 30 = 364 bytes, so stopping at 23 is due to the
    // limit and not to the end of the file.
    ePakBytes block(4 + 12 * 30, 0);
    block[0] = 30;
    for(int k = 0; k < 30; k++) block[4 + 12 * k] = 100;
    QFile& r = open(block);
    std::vector<ePakMonument> list;
    const std::string out = printed([&] { readPakMonuments(r, list); });
    EXPECT_EQ(list.size(), 23u);
    EXPECT_NE(out.find("Monument count 30 above 23"), std::string::npos);
}

TEST_F(PakEpisodeTest, EpisodeTextsFromTheMessages) {
    // gameMessages outlives this test, so both entries are erased at the end. The loop uses only
    // EXPECT checks, which do not return early, so a failed check does not skip the erasing.
    gameMessages[4001] = {"Title", "Intro", "Choose me"};
    gameMessages[4002] = {"Won", "Well done", ""};
    struct eCase {
        uint16_t id1;
        uint16_t id2;
        bool titled;
        bool completed;
    };
    // 0 and 65535 both mean no message: the id is stored as 0 and the texts stay empty. The second
    // id sits at byte 12 of the record.
    const eCase cases[] = {{4001, 4002, true, true}, {0, 4002, false, true},
                           {65535, 65535, false, false}};
    for(const auto& c : cases) {
        eColonyEpisode e;
        ePakBytes bytes;
        pakPut16(bytes, c.id1);
        pakPutZeros(bytes, 10);
        pakPut16(bytes, c.id2);
        QFile& r = open(bytes);
        readPakEpisodeTexts(e, r);
        EXPECT_EQ(e.introMessageId, c.titled ? 4001 : 0);
        EXPECT_EQ(e.title, c.titled ? "Title" : "");
        EXPECT_EQ(e.introduction, c.titled ? "Intro" : "");
        EXPECT_EQ(e.selection, c.titled ? "Choose me" : "");
        EXPECT_EQ(e.completionMessageId, c.completed ? 4002 : 0);
        EXPECT_EQ(e.completion, c.completed ? "Well done" : "");
    }
    gameMessages.erase(4001);
    gameMessages.erase(4002);
}

TEST_F(PakEpisodeTest, GoalsByKind) {
    struct eCase {
        ePakGoalSpec record;
        int kind;
        int target;
        int secondary;
        int required;
        std::string message;
    };
    const int R = eResourceType::wine;
    // A goal that names a valid god or a monument needs 100 whatever count the record holds: {12,
    // 0, 4, 0} gives 100, but the invalid god 20 gives target -1 and the count 4. A monument goal
    // with 0 as its second value likewise gives -1 and the count 3. Bad ids are reported, yet a
    // goal is still made; the unknown goal id 40 becomes kind 0.
    const eCase cases[] = {
        {{0, {500, 0, 0, 0}}, 0, 0, 0, 500, ""},
        {{1, {900, 0, 0, 0}}, 1, 0, 0, 900, ""},
        {{2, {12, 0, 4, 0}}, 2, int(eGodType::hera), 0, 100, ""},
        {{2, {20, 0, 4, 0}}, 2, -1, 0, 4, "Invalid god id 20\n"},
        // The god id is the low byte.
        {{2, {0x010C, 0, 4, 0}}, 2, int(eGodType::hera), 0, 100, ""},
        {{2, {0x0105, 0, 4, 0}}, 2, int(eGodType::ares), 0, 100, ""},
        {{3, {12, 7, 0, 0}}, 3, 0, 0, 7, ""},
        {{3, {57, 7, 0, 0}}, 3, 6, 0, 7, ""},
        {{3, {5, 7, 0, 0}}, 3, 2, 0, 7, "Invalid banner type id 5\n"},
        {{7, {3, 0, 0, 0}}, 6, 3, 0, 1, ""},
        {{9, {12, 30, 0, 0}}, 7, 1, 2, 30, ""},
        {{9, {4, 30, 0, 0}}, 7, 0, 2, 30, ""},
        {{9, {9, 30, 0, 0}}, 7, 1, 0, 30, "Invalid house level id 9\n"},
        {{9, {0, 30, 0, 0}}, 7, 0, 0, 30, "Invalid house level id 0\n"},
        {{0x30A, {40, 0, 0, 0}}, 11, 0, 0, 40, ""},
        {{8, {7, 0, 0, 0}}, 13, 0, 0, 7, ""},
        {{14, {0x112, 16, 0, 0}}, 8, R, 0, 16, ""},
        {{6, {18, 9, 0, 0}}, 12, R, 0, 9, ""},
        {{15, {0, 0, 0, 3}}, 14, -1, 0, 3, ""},
        {{15, {0, 102, 0, 3}}, 14, 129, 0, 100, ""},
        {{15, {2, 107, 0, 3}}, 14, 134 + int(eGodType::demeter), 0, 100, ""},
        {{16, {2, 0, 0, 0}}, 15, 0, 0, 2, ""},
        {{40, {2, 0, 0, 0}}, 0, 0, 0, 2, "Invalid episode goal id 40\n"},
    };
    for(const auto& c : cases) {
        eParentCityEpisode e;
        e.board = board.get();
        QFile& r = open(pakGoalRecord(c.record));
        const std::string out = printed([&] { readPakGoals(e, r, 0); });
        ASSERT_EQ(e.goals.size(), 1u) << c.record.id;
        const eEpisodeGoal& g = *e.goals[0];
        EXPECT_EQ(g.type, c.kind) << c.record.id;
        EXPECT_EQ(g.target, c.target) << c.record.id << " " << c.record.values[0];
        EXPECT_EQ(g.secondary, c.secondary) << c.record.id << " " << c.record.values[0];
        EXPECT_EQ(g.required, c.required) << c.record.id;
        EXPECT_EQ(g.value, 0);
        EXPECT_EQ(out, c.message + g.text(false, false, *board) + "\n");
        EXPECT_EQ(r.position(), 76);
    }
}

// The first value of these goals is an index into the event list, from which the search runs down
// to 0. Starting at 3, the quest goal passes two empty entries and the monster before it finds the
// quest at 0. The slay goal starting at 1 meets only an empty entry and the quest, so no goal is
// made.
TEST_F(PakEpisodeTest, QuestAndSlayGoalsFindTheirEventDownwards) {
    auto& list = episode.events[0];
    const auto quest = makeSelfRef<eGodQuestEvent>(0, 0, board.get());
    quest->setGod(int(eGodType::athena));
    quest->setQuest(1);
    const auto monster = makeSelfRef<eMonsterInvasionEvent>(0, 0, board.get());
    monster->setChoice(0, int(eMonsterType::kraken), true);
    list = {quest, nullptr, monster, nullptr};

    struct eCase {
        uint16_t id;
        uint16_t value1;
        bool made;
        int target;
        int secondary;
    };
    const eCase cases[] = {
        {4, 3, true, int(eGodType::athena), 1},   // from 3 down to 0
        {4, 900, true, int(eGodType::athena), 1}, // beyond the list: from its end
        {5, 2, true, int(eMonsterType::kraken), 0},
        {5, 1, false, 0, 0},                       // nothing from 1 down
    };
    for(const auto& c : cases) {
        // The cases share the fixture's episode, because the events are there, so the goal of the
        // last case has to go first.
        episode.goals.clear();
        QFile& r = open(pakGoalRecord({c.id, {c.value1, 0, 0, 0}}));
        const std::string out = printed([&] { readPakGoals(episode, r, 0); });
        ASSERT_EQ(episode.goals.size(), c.made ? 1u : 0u) << c.id << " " << c.value1;
        if(!c.made) {
            EXPECT_EQ(out, "") << "dropped silently";
            continue;
        }
        EXPECT_EQ(episode.goals[0]->target, c.target);
        EXPECT_EQ(episode.goals[0]->secondary, c.secondary);
        EXPECT_EQ(episode.goals[0]->required, 1);
    }
    EXPECT_TRUE(monster->monsterChosen());
}

TEST(PakConversions, Tables) {
    testing::internal::CaptureStdout();
    const int gods[] = {13, 12, 6, 1, 3, 2, 0, 11, 4, 9, 7, 8, 10, 5};
    for(int id = 0; id < 14; id++) {
        // Starts as the opposite of the expected result, here and in the next loop, so a
        // conversion that did not write it would fail.
        bool valid = false;
        EXPECT_EQ(int(pakGodType(id, valid)), gods[id]);
        EXPECT_TRUE(valid);
    }
    for(const int id : {14, 255, -1}) {
        bool valid = true;
        EXPECT_EQ(pakGodType(id, valid), eGodType::tesk);
        EXPECT_FALSE(valid);
    }

    // 107, 108 and 109 each begin a family of fourteen types, one for each god number from 0 to
    // 13, hence the steps 134, 148, 162 and 176. 99 and 115 lie just outside the ids and fall back
    // to 127.
    const std::pair<int, int> pyramids[] = {{100, 127}, {107, 134}, {108, 148}, {109, 162},
                                            {110, 176}, {114, 180}, {99, 127},  {115, 127}};
    for(const auto& [id, type] : pyramids) EXPECT_EQ(int(pakPyramidType(id)), type) << id;

    // -1 marks the bytes without a monster, 7 and 16; for those only valid is checked, not the
    // returned value.
    const int monsters[] = {8, 9, 1, 3, 12, 11, 0, -1, 15, 7, 13, 10, 14, 2, 6, 5, -1};
    for(int b = 0; b < 17; b++) {
        bool valid = false;
        const eMonsterType m = pakMonsterType(b, valid);
        EXPECT_EQ(valid, monsters[b] >= 0) << b;
        if(valid) {
            EXPECT_EQ(int(m), monsters[b]) << b;
        }
    }

    // 0 and 15 have no header of their own and give 0 silently, which the search for "header" in
    // the output checks at the end.
    const std::pair<int, int> headers[] = {{2, 6},   {3, 1},   {4, 11},  {5, 9},  {6, 10},
                                           {7, 3},   {8, 0},   {9, 12},  {10, 13}, {11, 14},
                                           {12, 15}, {13, 16}, {14, 4},  {0, 0},  {15, 0}};
    for(const auto& [b, id] : headers) EXPECT_EQ(pakCampaignHeaderId(b), id) << b;

    const std::pair<int, int> sent[] = {{0, 7}, {1, 13}, {2, 4},  {3, 0},  {4, 8},
                                        {5, 2}, {6, 11}, {7, 10}, {8, 1},  {9, 15},
                                        {10, 14}, {11, 12}, {12, 9}, {13, 3}, {14, 15}};
    for(const auto& [g, m] : sent) {
        EXPECT_EQ(int(godMonsterType(static_cast<eGodType>(g))), m) << g;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid god id 14\n"), std::string::npos);
    EXPECT_NE(out.find("Invalid pyramid type id 99\n"), std::string::npos);
    EXPECT_NE(out.find("Invalid monster id 7\n"), std::string::npos);
    EXPECT_EQ(out.find("header"), std::string::npos);
}
