/*
 * These tests drive a cart and the followers it leads on a small 8 by 8 board with one city.
 * Setting a load or a support kind decides which followers the cart has, what it looks like and
 * what the city counts as goods in transit, and the tests read all of that back from the cart, its
 * followers and the city. A character leaves by changeTile(nullptr) and is freed by a later
 * clearPendingDeletes, so the order of those calls matters wherever raw pointers are kept. The
 * later tests cover the pictures shown, the saved form with damaged bytes, and carts that stand on
 * no tile.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/efollowaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaracterfactory.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {
using eRes = eResourceType;

// The framework builds a new fixture for each test, so the goods in transit start afresh. The city
// and tile are plain pointers obtained from the board and must not be used once it is cleared.
class CartTest : public ::testing::Test {
protected:
    CartTest() : fBoard(makeCharacterTestBoard(8, 8)) {
        fCity = fBoard->addBoardCity(0);
        fTile = fBoard->tileAtCell(3, 4);
    }
    // A test body's own carts are released before this runs, because its locals end before the
    // fixture is destroyed.
    ~CartTest() override { fBoard->clear(); }

    // Returns an empty cart ready to load. City, atlantean flag and tile are set before any load
    // because followers are made while loading: they take values from the cart, and a cart without
    // a tile makes none.
    std::shared_ptr<eCartTransporter> carter(bool atlantean = false) {
        const auto c = makeCartTransporter(fBoard.get());
        c->setCityId(0);
        c->setBoardCityId(0);
        c->setAtlantean(atlantean);
        c->changeTile(fTile);
        return c;
    }

    int inTransit(eRes type) { return fCity->goodsInTransit()[type]; }

    // Gives null for a null character, for one without an action and for one whose action is not a
    // follow action, so a broken file shows as a failed comparison.
    static eCharacter* cartLeaderOf(const eCharacter* c) {
        const auto* const f = dynamic_cast<const eFollowAction*>(c ? c->action().get() : nullptr);
        return f ? f->followed() : nullptr;
    }

    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
    eTile* fTile = nullptr;
};
}

// Wood needs support kind 1 and wheat kind 0, so one cart goes through both changes. The chain is
// cart, then ox, then trailer, each following the one before.
TEST_F(CartTest, HandCartTurnsIntoOxAndTrailerForHeavyGoodsAndBack) {
    const auto c = carter();
    EXPECT_EQ(c->spriteSet(), eCharacterSpriteSet::transporter);
    EXPECT_TRUE(c->hasOverlay());
    // Set before the load, since loading the wood makes the trailer and the new trailer is
    // expected to carry the flag.
    c->setQuarryCart(true);
    c->setResource(eRes::wood, 4);
    EXPECT_EQ(c->supportKind(), 1);
    EXPECT_EQ(c->spriteSet(), eCharacterSpriteSet::oxHandler);
    eCharacter* const ox = c->ox();
    auto* const trailer = dynamic_cast<eTrailer*>(c->trailer());
    ASSERT_TRUE(ox);
    ASSERT_TRUE(trailer);
    EXPECT_EQ(ox->type(), 19);
    EXPECT_EQ(ox->tile(), fTile);
    EXPECT_EQ(ox->cityId(), 0);
    EXPECT_EQ(ox->boardCityId(), 0);
    EXPECT_EQ(cartLeaderOf(ox), c.get());
    EXPECT_EQ(trailer->tile(), fTile);
    EXPECT_EQ(cartLeaderOf(trailer), ox);
    EXPECT_EQ(dynamic_cast<eFollowAction*>(trailer->action().get())->distance(), 1);
    EXPECT_EQ(trailer->cart(), c.get());
    EXPECT_TRUE(trailer->quarryTrailer());
    EXPECT_EQ(inTransit(eRes::wood), 4);

    // A change of good replaces the whole load: wood in transit falls from 4 to 0 and wheat rises
    // to 2. The old ox and trailer lose their tiles, but their pointers can still be read because
    // pending deletes have not been cleared yet.
    c->setResource(eRes::wheat, 2);
    EXPECT_EQ(c->supportKind(), 0);
    EXPECT_EQ(c->spriteSet(), eCharacterSpriteSet::transporter);
    EXPECT_EQ(c->ox(), nullptr);
    EXPECT_EQ(c->trailer(), nullptr);
    EXPECT_EQ(ox->tile(), nullptr);
    EXPECT_EQ(trailer->tile(), nullptr);
    EXPECT_EQ(inTransit(eRes::wood), 0);
    EXPECT_EQ(inTransit(eRes::wheat), 2);
}

// The kind is 1 here too, so the kind alone does not tell whether there is an ox. With no ox
// between them, the trailer follows the cart itself, at distance 2 instead of 1.
TEST_F(CartTest, AtlanteanOxHandlerIsAnElephantWithoutAnOx) {
    const auto c = carter(true);
    c->setResource(eRes::marble, 1);
    EXPECT_EQ(c->supportKind(), 1);
    EXPECT_EQ(c->spriteSet(), eCharacterSpriteSet::elephant);
    EXPECT_EQ(c->ox(), nullptr);
    ASSERT_TRUE(c->trailer());
    EXPECT_TRUE(c->trailer()->atlantean());
    EXPECT_EQ(cartLeaderOf(c->trailer()), c.get());
    EXPECT_EQ(dynamic_cast<eFollowAction*>(c->trailer()->action().get())->distance(), 2);
}

TEST_F(CartTest, AddingAndTakingKeepToTheLoadAndTheCapacity) {
    const auto c = carter();
    // The rows share one cart and run in order, each starting from the load the row before left.
    // The last two columns are the state after the call: asking for 6 on an empty cart adds 4, and
    // the other rows leave those 4 alone.
    const struct {
        eRes type;
        int count;
        int added;
        eRes loaded;
        int after;
    } adds[] = {
            {eRes::fleece, 6, 4, eRes::fleece, 4},   // capacity 4
            {eRes::olives, 1, 0, eRes::fleece, 4},   // another good while loaded
            {eRes::fleece, 0, 0, eRes::fleece, 4},   // nothing
            {eRes::fleece, -3, 0, eRes::fleece, 4},  // less than nothing
    };
    for(const auto& k : adds) {
        EXPECT_EQ(c->addResource(k.type, k.count), k.added);
        EXPECT_EQ(c->resourceType(), k.loaded);
        EXPECT_EQ(c->count(), k.after);
    }
    // The capacity depends on the good: a cart takes only 1 sculpture of the 3 offered, against 4
    // fleece above.
    c->setResource(eRes::sculpture, 0);
    EXPECT_EQ(c->addResource(eRes::sculpture, 3), 1);
    // A load set above the capacity stays as it is.
    c->setResource(eRes::grapes, 8);
    // With 8 aboard and room for 4, the free room works out as -4. The answer has to be 0, and the
    // 8 must not shrink.
    EXPECT_EQ(c->addResource(eRes::grapes, 1), 0);
    EXPECT_EQ(c->count(), 8);
    EXPECT_EQ(inTransit(eRes::grapes), 8);

    c->setResource(eRes::cheese, 2);
    EXPECT_EQ(c->takeResource(eRes::meat, 1), 0);
    EXPECT_EQ(c->takeResource(eRes::cheese, 0), 0);
    // Taking is limited by the load: 3 asked of 2 gives 2. The emptied cart still names cheese as
    // its good, so code must look at the count to know whether it is loaded.
    EXPECT_EQ(c->takeResource(eRes::cheese, 3), 2);
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(c->resourceType(), eRes::cheese);
    EXPECT_EQ(inTransit(eRes::cheese), 0);
    // An empty cart of one good takes another.
    EXPECT_EQ(c->addResource(eRes::fish, 2), 2);
    EXPECT_EQ(c->resourceType(), eRes::fish);
}

// Each unit adds a pair of followers, so 3 chariots give 6 and 1 chariot gives 2.
TEST_F(CartTest, ChariotBuyerLeadsAHorseAndAChariotPerUnit) {
    const auto c = carter();
    c->setSupport(8);
    EXPECT_EQ(c->spriteSet(), eCharacterSpriteSet::chariotVendorCharacter);
    c->setResource(eRes::chariot, 3);
    // Held by reference, so the size check after the second load sees the shortened list; a copy
    // would still have 6 entries.
    const auto& file = c->followers();
    ASSERT_EQ(file.size(), 6u);
    std::vector<eCharacter*> kept;
    for(size_t i = 0; i < file.size(); i++) {
        eCharacter* const f = file[i].get();
        ASSERT_TRUE(f);
        // Even places hold type 14 and odd places type 15. The first follows the carter and each
        // later one follows its neighbour in front, across pairs as well.
        EXPECT_EQ(f->type(), i % 2 == 0 ? 14 : 15) << i;
        EXPECT_EQ(f->tile(), fTile);
        EXPECT_EQ(cartLeaderOf(f), i == 0 ? c.get() : file[i - 1].get()) << i;
        kept.push_back(f);
    }
    // The chariot takes the carter's city; the horse before it keeps its own.
    EXPECT_EQ(kept[1]->cityId(), 0);
    EXPECT_EQ(kept[0]->cityId(), -1);
    // Going from 3 units to 1 cuts the file from the back: places 0 and 1 stay the same objects,
    // and the four behind them leave the board.
    c->setResource(eRes::chariot, 1);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1].get(), kept[1]);
    for(size_t i = 2; i < kept.size(); i++) EXPECT_EQ(kept[i]->tile(), nullptr) << i;
    EXPECT_EQ(kept[1]->tile(), fTile);
}

TEST_F(CartTest, LostPorterCutsTheFileBehindItAtTheNextLoad) {
    const auto c = carter();
    // This kind has one follower per unit, so 3 food gives a file of three.
    c->setSupport(2);
    c->setResource(eRes::food, 3);
    ASSERT_EQ(c->followers().size(), 3u);
    eCharacter* const first = c->followers()[0].get();
    eCharacter* const third = c->followers()[2].get();
    EXPECT_EQ(first->type(), 77);
    // Once the porter is freed, its place in the list reads null, but the list keeps its length of
    // 3.
    c->followers()[1].get()->changeTile(nullptr);
    fBoard->clearPendingDeletes();
    ASSERT_EQ(c->followers()[1].get(), nullptr);
    // The file is cut only when the load changes.
    EXPECT_EQ(third->tile(), fTile);
    // Setting the same amount again is enough to mend the file. The first porter is kept; from the
    // empty place on, the rest is dropped and made anew, so the old third goes too, although it
    // was still on the board, and the new ones follow in an unbroken chain.
    c->setResource(eRes::food, 3);
    ASSERT_EQ(c->followers().size(), 3u);
    EXPECT_EQ(c->followers()[0].get(), first);
    EXPECT_EQ(third->tile(), nullptr);
    EXPECT_EQ(cartLeaderOf(c->followers()[1].get()), first);
    EXPECT_EQ(cartLeaderOf(c->followers()[2].get()), c->followers()[1].get());
    // A horse buyer's file is one horse per unit.
    const auto h = carter();
    h->setSupport(7);
    h->setResource(eRes::horse, 2);
    ASSERT_EQ(h->followers().size(), 2u);
    EXPECT_EQ(h->followers()[1].get()->type(), 14);
    // A horse of this kind takes the carter's city, unlike the horse in front of a chariot, which
    // keeps -1.
    EXPECT_EQ(h->followers()[1].get()->cityId(), 0);
}

TEST_F(CartTest, CarterLeavesWithItsFollowersAndItsLoad) {
    auto c = carter();
    c->setSupport(3);
    c->setResource(eRes::fleece, 2);
    EXPECT_EQ(inTransit(eRes::fleece), 2);
    c->changeTile(nullptr);
    // The test's own reference has to go as well, or the cart would outlive the clearing of
    // pending deletes. Afterwards neither its load nor any follower may remain.
    c.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(inTransit(eRes::fleece), 0);
    EXPECT_TRUE(fTile->characters().empty());

    const auto o = carter();
    o->setResource(eRes::blackMarble, 2);
    eCharacter* const ox = o->ox();
    ASSERT_TRUE(ox);
    // The two get different times so that the start of the ox's animation shows whose clock it
    // came from: its own 600 gives 30.
    o->setTime(1000);
    ox->setTime(600);
    o->setActionType(eCharacterActionType::carry);
    // The carter's animation goes on; the ox's starts again.
    EXPECT_EQ(o->actionStart(), 0);
    EXPECT_EQ(o->actionType(), eCharacterActionType::carry);
    EXPECT_EQ(ox->actionType(), eCharacterActionType::carry);
    EXPECT_EQ(ox->actionStart(), 30);
}

// The picture depends on the good, the count, the direction and the support kind, and there is
// none for action type 0.
TEST_F(CartTest, HandCartShowsTheLoadLevelOfItsGood) {
    eTestTextureRegistry registry;
    auto& texs = registry.characters(2);
    fillCharacterSet(texs, eCharacterSpriteSet::cart, 3);
    fillTextureList(texs.orangesCart, 3);
    const auto c = carter();
    c->setOrientation(2);
    EXPECT_EQ(c->overlay(2).texture, nullptr); // action type 0
    c->setActionType(eCharacterActionType::walk);
    // A loaded cart picks its collection by direction, here 2, and its frame by load. Grapes go
    // from frame 1 at 4 to frame 2 at 8, while wine changes from 0 to 1 at 4 and stays there even
    // at 12. The empty cart is a single collection whose frame is the direction.
    const struct {
        eRes type;
        int count;
        const eTextureCollection* coll;
        int frame;
    } cases[] = {
            {eRes::grapes, 4, &texs.cart.grapes[2], 1},
            {eRes::grapes, 8, &texs.cart.grapes[2], 2},
            {eRes::wine, 3, &texs.cart.wine[2], 0},
            {eRes::wine, 4, &texs.cart.wine[2], 1},
            {eRes::wine, 12, &texs.cart.wine[2], 1},
            {eRes::oranges, 4, &texs.orangesCart[2], 1},
            {eRes::urchin, 0, &texs.cart.empty, 2},
            {eRes::wood, 2, &texs.cart.empty, 2}, // no loaded-cart group
    };
    for(const auto& k : cases) {
        // setCarried changes the load without changing the kind. Through setResource, wood would
        // turn this into an ox cart and the last row could not be tested.
        c->setCarried(k.type, k.count);
        const auto overlay = c->overlay(2);
        EXPECT_EQ(overlay.texture, k.coll->getTexture(k.frame))
                << static_cast<int>(k.type) << " " << k.count;
        EXPECT_EQ(overlay.x, 0.85);
        EXPECT_EQ(overlay.y, 0.15);
    }
    // Only the view turns; the cart's orientation stays 2. The offset therefore follows the
    // direction as seen on the screen.
    fBoard->setRotation(3);
    const auto turned = c->overlay(2);
    fBoard->setRotation(0);
    // Direction 2 seen in rotation 3 is direction 0.
    EXPECT_EQ(turned.x, 0.25);
    EXPECT_EQ(turned.y, -0.6);
    // Kind 2 shows no overlay, even while the cart walks.
    c->setSupport(2);
    EXPECT_EQ(c->overlay(2).texture, nullptr);
}

TEST_F(CartTest, TrailerShowsItsLoadAndKeepsTheLastOne) {
    eTestTextureRegistry registry;
    auto& t = registry.characters(1).trailer;
    fillCharacterSet(registry.characters(1), eCharacterSpriteSet::trailer, 8);
    auto c = carter();
    // Loading wood is what makes the trailer. The rows below use setCarried, so this same trailer
    // stays through all of them, even those with a count of 0.
    c->setResource(eRes::wood, 4);
    auto* const trailer = dynamic_cast<eTrailer*>(c->trailer());
    ASSERT_TRUE(trailer);
    trailer->setOrientation(6);
    // The counts stand on both sides of each step: wood turns large at 8, marble at 4. The quarry
    // flag selects pictures of its own, for an empty trailer too. The frame is the trailer's
    // orientation, 6.
    const struct {
        eRes type;
        int count;
        bool quarry;
        const eTextureCollection* coll;
    } cases[] = {
            {eRes::wood, 7, false, &t.woodSmall},
            {eRes::wood, 8, false, &t.woodLarge},
            {eRes::marble, 3, false, &t.marbleSmall},
            {eRes::marble, 4, false, &t.marbleLarge},
            {eRes::marble, 1, true, &t.marble2},
            {eRes::blackMarble, 5, false, &t.blackMarbleLarge},
            {eRes::blackMarble, 1, true, &t.blackMarble2},
            {eRes::sculpture, 1, false, &t.sculpture},
            {eRes::wood, 0, false, &t.empty},
            {eRes::wood, 0, true, &t.empty2},
    };
    for(const auto& k : cases) {
        c->setCarried(k.type, k.count);
        trailer->setQuarryTrailer(k.quarry);
        EXPECT_EQ(trailer->texture(1), k.coll->getTexture(6))
                << static_cast<int>(k.type) << " " << k.count << " " << k.quarry;
    }
    c->setCarried(eRes::marble, 4);
    trailer->setQuarryTrailer(false);
    // Asking for the texture is also what makes the trailer remember the load, so this call must
    // come before the carter goes.
    EXPECT_EQ(trailer->texture(1), t.marbleLarge.getTexture(6));
    // Gone carter: the last load seen stays.
    const auto keep = trailer->ref<eTrailer>();
    c->changeTile(nullptr);
    c.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(trailer->cart(), nullptr);
    EXPECT_EQ(trailer->texture(1), t.marbleLarge.getTexture(6));
    EXPECT_EQ(trailer->lastCount(), 4);
}

// Two carts and a trailer are written one after another and read in the same order into new
// objects, which must point to the followers and the cart of the originals.
TEST_F(CartTest, CarterAndTrailerReadBackWithTheirReferences) {
    const auto c = carter();
    c->setResourceMask(0x1234);
    c->setTasks(1);
    c->setAtHome(false);
    c->setSpread(true);
    c->setQuarryCart(true);
    c->setMaxFindDistance(60);
    c->setResource(eRes::marble, 3);
    eCharacter* const ox = c->ox();
    auto* const trailer = dynamic_cast<eTrailer*>(c->trailer());
    const auto buyer = carter();
    buyer->setSupport(5);
    buyer->setResource(eRes::wine, 2);
    // A lost porter keeps its place in the file as -1.
    buyer->followers()[0].get()->changeTile(nullptr);
    fBoard->clearPendingDeletes();
    // Makes the trailer note the 3 marble, so that its remembered load has something to save.
    trailer->texture(0);
    // References are saved as ids, so the ids must be given out before anything is written, and
    // after the lost porter has been freed.
    fBoard->assignIoIds();

    std::vector<char> buffer(1 << 14);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeFormatHeader("test");
    c->write(dst);
    buyer->write(dst);
    trailer->write(dst);
    ASSERT_FALSE(dst.failed());
    // The original carts have already counted their loads. Without this, reading would raise
    // marble to 6 and wine to 4 instead of 3 and 2.
    fCity->goodsInTransit().clear();

    eReadStream src(buffer.data(), dst.length());
    src.readFormatHeader();
    const auto c2 = makeCartTransporter(fBoard.get());
    const auto buyer2 = makeCartTransporter(fBoard.get());
    const auto trailer2 = makeTrailer(fBoard.get());
    c2->read(src);
    buyer2->read(src);
    trailer2->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.position(), dst.length());
    // References are resolved from their ids only here, so the checks of ox, trailer, followers
    // and cart have to come after it.
    src.handleFixups();

    EXPECT_EQ(c2->count(), 3);
    EXPECT_EQ(c2->resourceType(), eRes::marble);
    EXPECT_EQ(c2->supportKind(), 1);
    EXPECT_EQ(c2->resourceMask(), 0x1234);
    EXPECT_EQ(c2->tasks(), 1);
    EXPECT_FALSE(c2->atHome());
    EXPECT_TRUE(c2->spread());
    EXPECT_TRUE(c2->quarryCart());
    EXPECT_EQ(c2->maxFindDistance(), 60);
    EXPECT_EQ(c2->ox(), ox);
    EXPECT_EQ(c2->trailer(), trailer);
    EXPECT_EQ(c2->spriteSet(), eCharacterSpriteSet::oxHandler);
    EXPECT_EQ(inTransit(eRes::marble), 3);
    EXPECT_EQ(inTransit(eRes::wine), 2);
    EXPECT_EQ(buyer2->spriteSet(), eCharacterSpriteSet::wineVendor);
    ASSERT_EQ(buyer2->followers().size(), 2u);
    EXPECT_EQ(buyer2->followers()[0].get(), nullptr);
    EXPECT_EQ(buyer2->followers()[1].get(), buyer->followers()[1].get());
    EXPECT_EQ(trailer2->cart(), c.get());
    EXPECT_TRUE(trailer2->quarryTrailer());
    EXPECT_EQ(trailer2->lastCount(), 3);
    EXPECT_EQ(trailer2->lastResourceType(), eRes::marble);

    // Damaged: a cut end, and a huge follower count.
    std::vector<char> one(1 << 12);
    eWriteStream oneDst(one.data(), one.size());
    buyer->write(oneDst);
    // Trimmed to the bytes written, because the offsets below are counted from the end.
    one.resize(oneDst.length());
    auto huge = one;
    const int32_t count = 0x7fffffff;
    // The body ends with the follower count and one id per follower: 4 + 2 * 4 = 12 bytes for this
    // file of two. This overwrites the count with the largest 32-bit value and leaves the ids as
    // they are.
    std::memcpy(huge.data() + huge.size() - 12, &count, 4);
    const std::vector<char> cut(one.begin(), one.begin() + 80);
    for(const auto& bytes : {huge, cut}) {
        fCity->goodsInTransit().clear();
        eReadStream bad(bytes.data(), bytes.size());
        const auto r = makeCartTransporter(fBoard.get());
        r->read(bad);
        EXPECT_TRUE(bad.failed());
        EXPECT_TRUE(r->followers().empty());
    }

    // Damaged values: a negative load, or a kind outside 0-8. The count
    // and the kind stand 47 and 43 bytes before the end of this body.
    const auto cartIntAt = [&one](size_t back) {
        int32_t v = 0;
        std::memcpy(&v, one.data() + one.size() - back, 4);
        return v;
    };
    // These pin the layout: 2 is the wine aboard and 5 the support kind. If the saved form
    // changes, the test stops here instead of damaging some other field.
    ASSERT_EQ(cartIntAt(47), 2);
    ASSERT_EQ(cartIntAt(43), 5);
    const struct {
        size_t back;
        int32_t value;
    } cartBadValues[] = {{47, -1}, {43, -1}, {43, 9}};
    for(const auto& k : cartBadValues) {
        fCity->goodsInTransit().clear();
        auto bytes = one;
        std::memcpy(bytes.data() + bytes.size() - k.back, &k.value, 4);
        eReadStream bad(bytes.data(), bytes.size());
        const auto r = makeCartTransporter(fBoard.get());
        r->read(bad);
        EXPECT_TRUE(bad.failed()) << k.back << " " << k.value;
        // A refused cart must not count its load in the city, whichever of the two fields was bad.
        EXPECT_EQ(inTransit(eRes::wine), 0);
        bad.handleFixups();
    }
}

// A cart not on the board makes no followers: they would stand nowhere and
// be gone at once, leaving the next one to follow a freed leader.
TEST_F(CartTest, ACartOffTheBoardMakesNoFollowers) {
    struct eCase {
        int support;
        eRes good;
        int count;
        bool atlantean;
    };
    // The rows cover an ox with a trailer, a trailer alone, horse and chariot pairs, and porters.
    const eCase cases[] = {{1, eRes::wood, 4, false},
                           {1, eRes::marble, 2, true},
                           {8, eRes::chariot, 2, false},
                           {2, eRes::food, 3, false}};
    for(const eCase& k : cases) {
        SCOPED_TRACE(k.support);
        // Made directly, because carter() would put it on a tile.
        const auto c = makeCartTransporter(fBoard.get());
        c->setCityId(0);
        c->setBoardCityId(0);
        c->setAtlantean(k.atlantean);
        // Kind 1 is left for setResource to choose from the heavy good; the other kinds have to be
        // set before loading.
        if(k.support != 1) c->setSupport(k.support);
        c->setResource(k.good, k.count);
        EXPECT_EQ(c->supportKind(), k.support);
        EXPECT_EQ(c->ox(), nullptr);
        EXPECT_EQ(c->trailer(), nullptr);
        // Passes for an empty list as well as for places that hold nothing.
        for(const auto& f : c->followers()) EXPECT_EQ(f.get(), nullptr);
        EXPECT_EQ(c->resourceType(), k.good);
        EXPECT_EQ(c->count(), k.count);
        // Set again with support 1 directly, as a reader would.
        c->setSupport(0);
        c->setSupport(1);
        EXPECT_EQ(c->ox(), nullptr);
        EXPECT_EQ(c->trailer(), nullptr);
    }
}
