/*
 * Checks that buildings written to bytes come back the same, links to their partners included, and
 * that damaged records fail the load with a message naming the field. Helpers turn a board's
 * building list into a section and read one back: readBuilding takes one record after another,
 * then handleFixups on the same stream resolves the references, which are stored as io-ids. The
 * tests compare rewritten bytes, look at the linked objects, or overwrite single values in a good
 * section. After several of the failed loads the board is ticked, to show that nothing left behind
 * disturbs later play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/buildingtestutil.h"
#include "buildings/everybuildingtestutil.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/ebuildingreader.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldcity.h"

namespace {

using eBuildings = std::vector<std::shared_ptr<eBuilding>>;

// The bytes of a building section: int32 count, then per building its
// int32 type and its record.
std::vector<char> writeSection(eGameBoard& board) {
    // References between buildings are written as io-ids, so the ids must be handed out before the
    // first record is written.
    board.assignIoIds();
    std::vector<char> buffer(1 << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeInt(static_cast<int32_t>(board.buildings().size()));
    for(const eBuilding* const b : board.buildings()) {
        dst.writeInt(b->type());
        b->writeRecord(dst);
    }
    EXPECT_FALSE(dst.failed());
    // The stream fills a buffer of fixed size, so the unused tail is cut off here; otherwise it
    // would count as unread bytes when the section is read back.
    buffer.resize(dst.length());
    return buffer;
}

// Reads a section into the board and runs the fix-ups; the buildings read
// are kept alive by the result (they stand on no tiles here).
eBuildings readSection(eGameBoard& board, const std::vector<char>& bytes, std::string* error,
                       bool* allUsed = nullptr) {
    eBuildings result;
    eReadStream src(bytes.data(), bytes.size());
    const int32_t n = src.readCount(8);
    // After a failure the position within the bytes means nothing any more, so the loop ends at
    // the first bad record.
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t type = 0;
        src.readInt(type);
        // A null result is not an error by itself: recordless types give null on a healthy stream.
        // Whether the load failed is told by the stream alone.
        if(auto b = readBuilding(&board, static_cast<eBuildingType>(type), src)) {
            result.push_back(b);
        }
    }
    // Fix-ups wait until the last record is read, because a building may refer to a partner that
    // comes later in the list. After a failure they are skipped, as some partners may not exist.
    if(!src.failed()) src.handleFixups();
    if(error) *error = src.failed() ? src.error() : std::string();
    // Bytes left over reveal a reader that takes less than the writer wrote, which need not show
    // up as a failure of the stream.
    if(allUsed) *allUsed = src.remaining() == 0;
    return result;
}

class eBuildingReaderTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        world.addCity(std::make_shared<eWorldCity>(0));
        // The trade post made for type 37 trades with city 1, so the world needs a second city.
        world.addCity(std::make_shared<eWorldCity>(1));
    }

    void TearDown() override {
        // The scratch board goes before the base fixture cleans up, so it does not outlive
        // anything the base class tears down.
        scratch.reset();
        eBuildingFixture::TearDown();
    }

    // Where blank buildings are made to take their bodies from.
    std::shared_ptr<eGameBoard> scratch;

    // A fresh board like the fixture's, for reading into.
    std::shared_ptr<eGameBoard> freshBoard() {
        auto b = makeSelfRef<eGameBoard>(&world);
        b->resize(30, 80);
        // The records written here mostly name city 0, and a building joins the city of its record
        // while it is read, so that city has to exist on the board first.
        b->addBoardCity(0);
        b->addBoardPlayer(0);
        b->assignAllTilesToCity(0);
        return b;
    }

    template <typename T, typename... Args>
    std::shared_ptr<T> add(eBuildings& keep, Args&&... args) {
        auto b = makeSelfRef<T>(std::forward<Args>(args)...);
        keep.push_back(b);
        return b;
    }

    // The building of the type with the partners it links to.
    eBuildings makeWithPartners(int type) {
        // The board lists plain pointers and does not keep buildings alive. A caller must hold the
        // returned vector for as long as it uses the board's list.
        return eEveryBuilding(board.get(), world, scratch).makeWithPartners(type);
    }

    eBuildings readDefault(int type) {
        return eEveryBuilding(board.get(), world, scratch).readDefault(type);
    }
};

// For these types writeRecord writes four bytes, the city id, and readBuilding gives no building;
// RecordlessTypesCarryTheCityIdOnly checks the same five numbers.
bool recordless(int type) {
    return type == -1 || type == 0 || type == 41 || type == 70 || type == 192;
}

// Each record of a section as its type and bytes, in list order.
std::vector<std::pair<int, std::vector<char>>> recordsOf(eGameBoard& board) {
    // Numbering the ids anew makes the records of two boards comparable, as long as both list
    // their buildings in the same order.
    board.assignIoIds();
    std::vector<std::pair<int, std::vector<char>>> result;
    for(const eBuilding* const b : board.buildings()) {
        // A buffer per building lets a mismatch be reported for one record and its type, where
        // comparing whole sections would only say that something differs.
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        b->writeRecord(dst);
        buffer.resize(dst.length());
        result.emplace_back(static_cast<int>(b->type()), buffer);
    }
    return result;
}

// Where each building's record starts in the section that writeSection
// makes of the board (its type included), with the building's io-id, by
// building type; of several buildings of one type the last counts.
struct eRecordAt {
    // A real record never starts at 0, since the section begins with its count. Looking up a type
    // that is absent from the map therefore gives an offset a test can recognise.
    size_t offset = 0;
    int32_t ioId = -1;
};
std::map<int, eRecordAt> recordStarts(eGameBoard& board) {
    board.assignIoIds();
    std::map<int, eRecordAt> result;
    // The count takes the first 4 bytes. Each building is then written alone to learn its length:
    // if the first takes 40 bytes with its type, the second starts at 44.
    size_t pos = 4;
    for(const eBuilding* const b : board.buildings()) {
        std::vector<char> one(1 << 16);
        eWriteStream dst(one.data(), one.size());
        dst.writeInt(b->type());
        b->writeRecord(dst);
        result[static_cast<int>(b->type())] = {pos, b->ioId()};
        pos += dst.length();
    }
    return result;
}

// Every type from -1 to 192 with its partners on one board: written, read
// into a fresh board, fixed up and written again gives the same bytes,
// record by record.
TEST_F(eBuildingReaderTest, EveryTypeRoundTripsWithItsPartners) {
    eBuildings first;
    for(int type = -1; type <= 192; type++) {
        if(recordless(type)) continue;
        SCOPED_TRACE(type);
        const eBuildings made = makeWithPartners(type);
        ASSERT_FALSE(made.empty());
        first.insert(first.end(), made.begin(), made.end());
    }
    const auto records = recordsOf(*board);
    for(int type = -1; type <= 192; type++) {
        // Type 41 is not made by the loop above but must still turn up, brought along by a
        // building that was. As readBuilding returns null for it, the equal record lists below
        // also require the read board to get its buildings of type 41 from another building.
        if(recordless(type) && type != 41) continue;
        const bool found = std::any_of(records.begin(), records.end(),
                                       [type](const auto& r) { return r.first == type; });
        EXPECT_TRUE(found) << type;
    }
    const std::vector<char> bytes = writeSection(*board);
    auto other = freshBoard();
    std::string error;
    bool allUsed = false;
    const eBuildings second = readSection(*other, bytes, &error, &allUsed);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(allUsed);
    const auto again = recordsOf(*other);
    // The sizes must agree before the loop indexes both lists with the same i.
    ASSERT_EQ(again.size(), records.size());
    for(size_t i = 0; i < records.size(); i++) {
        EXPECT_EQ(again[i].first, records[i].first) << i;
        EXPECT_EQ(again[i].second, records[i].second) << "type " << records[i].first;
    }
    EXPECT_EQ(writeSection(*other), bytes);
}

TEST_F(eBuildingReaderTest, LinksComeBack) {
    struct eCase {
        int type;
        std::function<void(eGameBoard&)> check;
    };
    // Gives null when the board has no such building, so the checks assert their pointers before
    // following them.
    const auto first = [](eGameBoard& b, eBuildingType t) -> eBuilding* {
        for(eBuilding* const x : b.buildings()) {
            if(x->type() == t) return x;
        }
        return nullptr;
    };
    const eCase cases[] = {
        {42, [&](eGameBoard& b) {
             auto* const agora = dynamic_cast<eAgoraBase*>(first(b, eBuildingType::commonAgora));
             auto* const vendor = dynamic_cast<eVendor*>(first(b, eBuildingType::foodVendor));
             ASSERT_TRUE(agora && vendor);
             EXPECT_EQ(vendor->agora(), agora);
             // The link is checked from both ends: the vendor knows its agora, and the agora holds
             // the vendor at index 1 of its spaces.
             EXPECT_EQ(agora->space(1), vendor);
             EXPECT_EQ(agora->spaceIndexOf(vendor), 1);
             EXPECT_EQ(agora->maxEmployees(), 4);
         }},
        {37, [&](eGameBoard& b) {
             auto* const post = dynamic_cast<eTradePost*>(first(b, eBuildingType::tradePost));
             auto* const pier = dynamic_cast<ePier*>(first(b, eBuildingType::pier));
             ASSERT_TRUE(post && pier);
             EXPECT_EQ(post->unpackBuilding(), pier);
             EXPECT_EQ(pier->tradePost(), post);
             EXPECT_EQ(post->pierOrientation(), 2);
             EXPECT_EQ(post->worldCity(), world.city(1).get());
             // The pier's own orientation is 1 while the post keeps 2 for it. The values differ so
             // that a reader mixing up the two fields would be caught.
             EXPECT_EQ(pier->orientation(), 1);
         }},
        {61, [&](eGameBoard& b) {
             auto* const r = dynamic_cast<eHorseRanch*>(first(b, eBuildingType::horseRanch));
             auto* const e = dynamic_cast<eHorseRanchEnclosure*>(
                 first(b, eBuildingType::horseRanchEnclosure));
             ASSERT_TRUE(r && e);
             EXPECT_EQ(r->enclosure(), e);
             EXPECT_EQ(e->ranch(), r);
         }},
        {69, [&](eGameBoard& b) {
             auto* const p = dynamic_cast<ePalace*>(first(b, eBuildingType::palace));
             auto* const t = dynamic_cast<ePalaceTile*>(first(b, eBuildingType::palaceTile));
             ASSERT_TRUE(p && t);
             EXPECT_EQ(t->palace(), p);
             EXPECT_TRUE(p->rotated());
             EXPECT_EQ(t->kind(), 1);
         }},
        {78, [&](eGameBoard& b) {
             auto* const m = dynamic_cast<eGodMonument*>(first(b, eBuildingType::godMonument));
             auto* const t =
                 dynamic_cast<eGodMonumentTile*>(first(b, eBuildingType::godMonumentTile));
             ASSERT_TRUE(m && t);
             EXPECT_EQ(t->monument(), m);
             EXPECT_EQ(m->god(), eGodType::hera);
             EXPECT_EQ(m->second(), 1);
         }},
        {112, [&](eGameBoard& b) {
             auto* const s = dynamic_cast<eSanctuary*>(first(b, eBuildingType::sanctuaryAthena));
             auto* const statue =
                 dynamic_cast<eTempleStatueBuilding*>(first(b, eBuildingType::templeStatue));
             ASSERT_TRUE(s && statue);
             EXPECT_EQ(statue->monument(), s);
             // An assertion rather than an expectation, since the next line indexes the list.
             ASSERT_EQ(s->parts().size(), 1u);
             EXPECT_EQ(s->parts()[0].get(), statue);
             EXPECT_EQ(statue->orientation(), 3);
             EXPECT_EQ(s->width(), 9);
         }},
        {182, [&](eGameBoard& b) {
             auto* const p = dynamic_cast<ePyramid*>(first(b, eBuildingType::pyramid1));
             auto* const w = dynamic_cast<ePyramidWall*>(first(b, eBuildingType::pyramidWall));
             ASSERT_TRUE(p && w);
             EXPECT_EQ(w->monument(), p);
             ASSERT_EQ(p->parts().size(), 1u);
             EXPECT_EQ(p->parts()[0].get(), w);
             EXPECT_EQ(w->direction(), 5);
             EXPECT_EQ(w->level(), 1);
             EXPECT_EQ(w->shape(), 2);
             // The saved stages: one level group and the wall's own stage.
             EXPECT_EQ(w->stageCount(), 5);
         }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // makeWithPartners builds on the fixture's board, so that board is replaced for each case.
        // Otherwise first() could find a building left from an earlier one.
        board = freshBoard();
        const eBuildings made = makeWithPartners(c.type);
        const auto bytes = writeSection(*board);
        auto other = freshBoard();
        std::string error;
        const eBuildings read = readSection(*other, bytes, &error);
        ASSERT_EQ(error, "");
        // A failed assertion inside check returns from that lambda only, so the loop still goes on
        // to the remaining cases.
        c.check(*other);
    }
}

// A record for a type, built from raw header values and a body taken from
// a real building of the type.
std::vector<char> record(int type, const std::vector<int32_t>& header,
                         const std::vector<char>& body) {
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeInt(type);
    // The city id, fixed at 0. The header values follow from byte 8 on: record(84, {13}, body)
    // starts with 84, 0 and 13, and the body begins at byte 12.
    dst.writeInt(0);
    for(const int32_t v : header) dst.writeInt(v);
    buffer.resize(dst.length());
    buffer.insert(buffer.end(), body.begin(), body.end());
    return buffer;
}

TEST_F(eBuildingReaderTest, WaterParkKeepsTheRemainderWithItsSign) {
    const auto park = makeSelfRef<eWaterPark>(board.get(), 0);
    const auto body = buildingBytesOf(*park);
    // The kind is the saved value modulo 8 with the sign C++ gives the remainder: 13 % 8 is 5, 7 %
    // 8 stays 7, and -3 % 8 stays -3 instead of wrapping round to 5.
    for(const auto& [saved, kind] : std::vector<std::pair<int, int>>{{13, 5}, {-3, -3}, {7, 7}}) {
        SCOPED_TRACE(saved);
        const auto bytes = record(84, {saved}, body);
        eReadStream src(bytes.data(), bytes.size());
        int32_t type = 0;
        src.readInt(type);
        const auto b = readBuilding(board.get(), static_cast<eBuildingType>(type), src);
        ASSERT_FALSE(src.failed()) << src.error();
        const auto read = std::dynamic_pointer_cast<eWaterPark>(b);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->kind(), kind);
    }
}

TEST_F(eBuildingReaderTest, RecordlessTypesCarryTheCityIdOnly) {
    for(const int type : {-1, 0, 41, 70, 192}) {
        SCOPED_TRACE(type);
        const auto b = makeSelfRef<eTickCountingBuilding>(board.get(),
                                                          static_cast<eBuildingType>(type), 1, 1, 1);
        std::vector<char> buffer(64);
        eWriteStream dst(buffer.data(), buffer.size());
        b->writeRecord(dst);
        EXPECT_EQ(dst.length(), 4u);
        // The stream is given exactly the four bytes written, so a reader that wanted more than
        // the city id could not find it.
        eReadStream src(buffer.data(), 4);
        // Null without a failure means that there is no building to make here, unlike the null of
        // a damaged record.
        EXPECT_EQ(readBuilding(board.get(), static_cast<eBuildingType>(type), src), nullptr);
        EXPECT_FALSE(src.failed());
        EXPECT_EQ(src.remaining(), 0);
    }
}

// Damaged headers and references fail the load naming the field.
TEST_F(eBuildingReaderTest, BadValuesFailTheLoadNamingTheField) {
    // The body comes from a real building, so that the header value is the one thing wrong in such
    // a record. An empty result leaves the record without a body.
    const auto bodyOf = [&](int type) {
        const eBuildings made = readDefault(type);
        return made.empty() ? std::vector<char>() : buildingBytesOf(*made[0]);
    };
    struct eCase {
        int type;
        std::vector<int32_t> header;
        // With 0 the record ends after its header, so the expected message has to come from the
        // header values and not from anything in a body.
        int bodyType;
        std::string error;
    };
    const eCase cases[] = {
        {193, {}, 0, "building type 193 outside -1-192"},
        {-2, {}, 0, "building type -2 outside -1-192"},
        {28, {4}, 28, "orientation 4 outside 0-3"},
        {60, {-1}, 60, "orientation -1 outside 0-3"},
        {37, {2, 0, 0}, 0, "trade kind 2 outside 0-1"},
        {37, {0, 5, 0}, 0, "pier orientation 5 outside 0-3"},
        {77, {14, 0}, 0, "god 14 outside 0-13"},
        {76, {9}, 0, "commemorative kind 9 outside 0-8"},
        {96, {0, 5}, 0, "sanctuary width 0 outside 1-1000"},
        {112, {3, 4, -1}, 0, "orientation 4 outside 0-3"},
        {111, {6, -1}, 0, "temple tile kind 6 outside 0-5 and 10-15"},
        {111, {-1, -1}, 0, "temple tile kind -1 outside 0-5 and 10-15"},
        {111, {16, -1}, 0, "temple tile kind 16 outside 0-5 and 10-15"},
        {182, {8, 0, 0}, 0, "wall direction 8 outside 0-7"},
        {182, {0, 0, 4}, 0, "wall shape 4 outside 0-3"},
        {186, {0, 3}, 0, "tile variant 3 outside 0-2"},
        {183, {0, -1}, 0, "stage list"},
        {183, {0, 1, 0, -1, 0, 0, 0}, 0, "stage amount below 0"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto bytes = record(c.type, c.header, c.bodyType ? bodyOf(c.bodyType)
                                                               : std::vector<char>());
        eReadStream src(bytes.data(), bytes.size());
        int32_t type = 0;
        src.readInt(type);
        const auto b = readBuilding(board.get(), static_cast<eBuildingType>(type), src);
        EXPECT_EQ(b, nullptr);
        ASSERT_TRUE(src.failed());
        // The row marked "stage list" asks for a failure but leaves the wording open; its text
        // serves as the trace label. The other rows compare the whole message.
        if(c.error != "stage list") {
            EXPECT_EQ(src.error(), c.error);
        }
    }
    // The board plays on after the failed loads.
    for(int i = 0; i < 5; i++) board->incTime(20);
}

// A reference naming a building of another class fails the load; a vendor
// whose space index its agora lacks keeps no agora.
TEST_F(eBuildingReaderTest, PartnerReferencesAreChecked) {
    eBuildings keep = makeWithPartners(42);
    auto bytes = writeSection(*board);
    // The food vendor's record: type, city id, agora reference, index.
    const size_t at = recordStarts(*board)[static_cast<int>(eBuildingType::foodVendor)].offset;
    ASSERT_GT(at, 0u);
    // Offsets count from the record's type: 8 is the agora reference, 12 the space index. The
    // value goes into a copy, so each case starts from the intact section and differs from it in
    // four bytes.
    const auto patch = [&](size_t offset, int32_t v) {
        auto copy = bytes;
        std::memcpy(copy.data() + at + offset, &v, 4);
        return copy;
    };
    {
        SCOPED_TRACE("index outside the agora's spaces");
        auto other = freshBoard();
        std::string error;
        const eBuildings read = readSection(*other, patch(12, 9), &error);
        EXPECT_EQ(error, "");
        for(eBuilding* const b : other->buildings()) {
            if(const auto v = dynamic_cast<eVendor*>(b)) {
                EXPECT_EQ(v->agora(), nullptr);
            }
        }
    }
    {
        SCOPED_TRACE("agora reference naming the vendor itself");
        // The vendor's own id belongs to a building that exists, so the reference does resolve.
        // The load then has to fail on the class of the building found, not on a missing one.
        int32_t vendorId = -1;
        for(const eBuilding* const b : board->buildings()) {
            if(b->type() == eBuildingType::foodVendor) vendorId = b->ioId();
        }
        auto other = freshBoard();
        std::string error;
        const eBuildings read = readSection(*other, patch(8, vendorId), &error);
        EXPECT_EQ(error, "vendor's agora names another kind of building");
    }
}

// The partners of a pair must be of the pair's other class: a reference
// naming another kind of building fails the load naming the field, and the
// board read into plays on.
TEST_F(eBuildingReaderTest, PairReferencesNamingAnotherKindFail) {
    eBuildings keep = makeWithPartners(37);
    for(auto& b : makeWithPartners(61)) keep.push_back(b);
    const auto bytes = writeSection(*board);
    auto at = recordStarts(*board);
    // The four types are 37, 38, 61 and 62. With all of them present, the lookups with [] below
    // find real entries and do not insert empty ones.
    ASSERT_EQ(at.size(), 4u);
    struct eCase {
        int type;
        // Type and city id take the first 8 bytes, so 8 is the first value after them and 20 the
        // fourth. A change to the order of a record's header means changing these offsets too.
        size_t offset; // of the reference within the record, type included
        // The type whose io-id is written in place of the right partner's. The trade post, for
        // example, is told that the horse ranch enclosure is its pier.
        int names;
        std::string error;
    };
    const eCase cases[] = {
        {37, 20, 62, "trade post's pier names another kind of building"},
        {38, 12, 61, "pier's trade post names another kind of building"},
        {61, 8, 38, "ranch's enclosure names another kind of building"},
        {62, 8, 37, "enclosure's ranch names another kind of building"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto copy = bytes;
        std::memcpy(copy.data() + at[c.type].offset + c.offset, &at[c.names].ioId, 4);
        auto other = freshBoard();
        std::string error;
        const eBuildings read = readSection(*other, copy, &error);
        EXPECT_EQ(error, c.error);
        // The records themselves were read; the failure came when the links were resolved. The
        // buildings are therefore still held by read and on this board, and must stand being
        // ticked with links missing.
        for(int i = 0; i < 5; i++) other->incTime(20);
    }
    // Unpatched, every pair comes back.
    auto other = freshBoard();
    std::string error;
    const eBuildings read = readSection(*other, bytes, &error);
    EXPECT_EQ(error, "");
}

// A building freed before the fix-ups run is left alone by its own fix-ups,
// and its partner's reference to it resolves to none.
TEST_F(eBuildingReaderTest, FixUpsOfAFreedBuildingDoNothing) {
    const eBuildings keep = makeWithPartners(61);
    const auto bytes = writeSection(*board);
    auto other = freshBoard();
    eReadStream src(bytes.data(), bytes.size());
    // The records are read by hand here because readSection runs the fix-ups at once, and the
    // ranch has to be freed between the two steps.
    const int32_t n = src.readCount(8);
    ASSERT_EQ(n, 2);
    eBuildings read;
    for(int32_t i = 0; i < n; i++) {
        int32_t type = 0;
        src.readInt(type);
        read.push_back(readBuilding(other.get(), static_cast<eBuildingType>(type), src));
        ASSERT_TRUE(read.back());
    }
    ASSERT_TRUE(dynamic_cast<eHorseRanch*>(read[0].get()));
    // The weak pointer proves that the reset below really frees the ranch. If the board or the
    // stream's waiting fix-ups kept it alive, the test would not reach the case it is for.
    const std::weak_ptr<eBuilding> ranch = read[0];
    read[0].reset();
    ASSERT_TRUE(ranch.expired());
    src.handleFixups();
    // The enclosure's record still names the ranch's id, but a partner that is gone counts as no
    // partner and does not fail the load.
    EXPECT_FALSE(src.failed()) << src.error();
    const auto* const enclosure = dynamic_cast<eHorseRanchEnclosure*>(read[1].get());
    ASSERT_TRUE(enclosure);
    EXPECT_EQ(enclosure->ranch(), nullptr);
    for(int i = 0; i < 5; i++) other->incTime(20);
}

// A pyramid laid out on the board with some stages built, written, read
// back and written again gives the same bytes; its elements keep the stage
// lists they were saved with.
TEST_F(eBuildingReaderTest, PyramidsKeepTheirElementsAndStages) {
    // The size is looked up by the type less 127, so type 150 asks for 23.
    const auto [w, h] = pyramidSize(150 - 127);
    const auto p = makeSelfRef<ePyramid>(board.get(), static_cast<eBuildingType>(150), w, h, 0);
    p->setTileRect({15, 0, w, h});
    p->buildElements({true});
    // Every third element, at 0, 3, 6 and so on, gets up to five stages and the others none.
    // Untouched, partly built and finished elements can thus meet in one section: with 3 stages an
    // element is complete, with 8 it stands at 5.
    for(size_t i = 0; i < p->parts().size(); i += 3) {
        auto* const e = dynamic_cast<ePyramidElement*>(p->parts()[i].get());
        e->setStagesDone(std::min(e->stageCount(), 5));
        e->stageBuilt();
    }
    // The pyramid is told last, when its elements already have their new stages.
    p->partBuilt();
    const std::vector<char> bytes = writeSection(*board);
    auto other = freshBoard();
    std::string error;
    bool allUsed = false;
    const eBuildings read = readSection(*other, bytes, &error, &allUsed);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(allUsed);
    EXPECT_EQ(writeSection(*other), bytes);
    ePyramid* loaded = nullptr;
    for(eBuilding* const b : other->buildings()) {
        if(!loaded) loaded = dynamic_cast<ePyramid*>(b);
    }
    ASSERT_NE(loaded, nullptr);
    // Equal bytes cannot show a value that is never saved at all, so the loaded objects are also
    // compared with the originals through their getters.
    EXPECT_EQ(loaded->levelMaterials(), p->levelMaterials());
    ASSERT_EQ(loaded->parts().size(), p->parts().size());
    for(size_t i = 0; i < p->parts().size(); i++) {
        const auto* const a = dynamic_cast<const ePyramidElement*>(p->parts()[i].get());
        const auto* const b = dynamic_cast<const ePyramidElement*>(loaded->parts()[i].get());
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->stageCount(), a->stageCount()) << i;
        EXPECT_EQ(b->totals().blackMarble, a->totals().blackMarble) << i;
        EXPECT_EQ(b->currentLevel(), a->currentLevel()) << i;
        EXPECT_EQ(b->blocked(), a->blocked()) << i;
        if(const auto* const part = dynamic_cast<const ePyramidBuildingPart*>(b)) {
            ASSERT_NE(part->mainElement(), nullptr);
            // The main element must be one of the loaded pyramid's own, not one that still belongs
            // to the pyramid the bytes were written from.
            EXPECT_EQ(part->mainElement()->monument(), loaded);
        }
    }
    loaded->erase();
    p->erase();
}

// Values later play indexes with or follows fail the load naming the
// field; the board plays on afterwards.
TEST_F(eBuildingReaderTest, DamagedPyramidElementsFailTheLoad) {
    struct eCase {
        const char* error;
        // The second pyramid is there for the cases that need an element from elsewhere; the
        // damage itself goes into the first.
        std::function<void(ePyramid& a, ePyramid& b)> damage;
    };
    // The second argument is a null pointer that serves only to carry the wanted class, since a
    // lambda's template argument is awkward to name in a call.
    const auto firstOf = [](ePyramid& p, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        for(const auto& e : p.parts()) {
            if(auto* const t = dynamic_cast<T*>(e.get())) return t;
        }
        // The cast gives both return statements the type T*. A bare nullptr would have a type of
        // its own, and the lambda's return type could not be deduced.
        return static_cast<T*>(nullptr);
    };
    const eCase cases[] = {
        {"pyramid element current level 3 outside 0-2",
         [&](ePyramid& a, ePyramid&) {
             firstOf(a, static_cast<ePyramidMonument*>(nullptr))->setCurrentLevel(3);
         }},
        {"pyramid part role 4 outside 0-3",
         [&](ePyramid& a, ePyramid&) {
             auto* const part = firstOf(a, static_cast<ePyramidBuildingPart*>(nullptr));
             // The main element stays as it was, so the role, one above the highest allowed, is
             // the only thing wrong.
             part->setMainElement(part->mainElement(), 4);
         }},
        {"pyramid part's main element belongs to another pyramid",
         [&](ePyramid& a, ePyramid& b) {
             auto* const part = firstOf(a, static_cast<ePyramidBuildingPart*>(nullptr));
             // Here the role is valid and the element is of a proper class, but it is part of the
             // other pyramid.
             part->setMainElement(firstOf(b, static_cast<ePyramidMonument*>(nullptr)), 1);
         }},
        {"pyramid part's main element belongs to another pyramid",
         [&](ePyramid& a, ePyramid&) {
             auto* const part = firstOf(a, static_cast<ePyramidBuildingPart*>(nullptr));
             // A part that names itself as its main element is refused with the same message as
             // one naming a foreign element.
             part->setMainElement(part, 1);
         }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        board = freshBoard();
        std::vector<std::shared_ptr<ePyramid>> made;
        // Each pyramid is 6 tiles wide, so they cover columns 15 to 20 and 21 to 26, side by side
        // without overlap on a board 30 wide.
        for(const int x : {15, 21}) {
            const auto p = makeSelfRef<ePyramid>(board.get(), static_cast<eBuildingType>(148), 6,
                                                 6, 0);
            p->setTileRect({x, 0, 6, 6});
            p->buildElements({});
            made.push_back(p);
        }
        // The bad value is set on the live objects before writing, so it passes through the normal
        // writer and no byte offsets are needed.
        c.damage(*made[0], *made[1]);
        const std::vector<char> bytes = writeSection(*board);
        auto other = freshBoard();
        std::string error;
        const eBuildings read = readSection(*other, bytes, &error);
        EXPECT_EQ(error, c.error);
        for(int i = 0; i < 5; i++) other->incTime(100);
        for(const auto& p : made) p->erase();
        for(const auto& b : read) {
            if(const auto p = std::dynamic_pointer_cast<ePyramid>(b)) p->erase();
        }
    }
}

}

// The building joins the city its record names before its body is read: a
// body naming another city fails the load, and the building leaves the
// city it joined (no employer is left behind in it to be staffed once
// freed).
TEST_F(eBuildingReaderTest, ABodyNamingAnotherCityFailsTheLoad) {
    // The altered record will send the office to city 1, so the board needs that city before the
    // read.
    eBoardCity* const other = board->addBoardCity(1);
    auto office = makeSelfRef<eTaxOffice>(board.get(), 0);
    std::vector<char> bytes(1 << 16);
    eWriteStream dst(bytes.data(), bytes.size());
    dst.writeInt(office->type());
    office->writeRecord(dst);
    bytes.resize(dst.length());
    // The office that was written is freed first, so it plays no part in what follows.
    office.reset();
    // The record's city (after the type) now names city 1.
    const int32_t one = 1;
    // Bytes 4 to 7 hold the record's city id. The body, written from an office in city 0, still
    // says 0, which gives the two numbers in the expected message.
    std::memcpy(bytes.data() + 4, &one, 4);
    const size_t before = other->employers().size();
    {
        eReadStream src(bytes.data(), bytes.size());
        int32_t type = 0;
        src.readInt(type);
        const auto b = readBuilding(board.get(), static_cast<eBuildingType>(type), src);
        ASSERT_TRUE(src.failed());
        EXPECT_EQ(src.error(), "building city id 0 is not its record's city 1");
    }
    EXPECT_EQ(other->employers().size(), before);
    // Gives city 1 people to employ, so that an employer wrongly left in its list would matter
    // during the ticks.
    other->changePopulation(100);
    for(int i = 0; i < 5; i++) board->incTime(20);
}
