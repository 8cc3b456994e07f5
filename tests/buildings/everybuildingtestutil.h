/*
 * Builds one building for tests that walk through the type numbers. makeWithPartners picks the
 * path: types that link to a counterpart are constructed directly with fixed arguments and joined
 * to it, the rest go to readDefault. That one reads twice, first a blank record on the scratch
 * board to learn which bytes the class itself writes, then those bytes on the real board. The
 * returned vector shares ownership of what was pushed into it, while several links are set from
 * raw pointers, so callers should hold the whole vector as long as they use one of its buildings.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/buildingtestutil.h"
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
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"

// Makes one building of any type -1 .. 192 on a board of city 0 and player
// 0, with the partners it links to (trade post and pier, agora and vendor,
// ranch and enclosure, palace and tile, monument and tile, sanctuary and
// part, pyramid and element). World cities 0 and 1 must exist. Types
// without partners are made by the reader from a record with a valid
// header, whose body is what the class writes after reading a blank
// record on a scratch board.
class eEveryBuilding {
public:
    using eBuildings = std::vector<std::shared_ptr<eBuilding>>;

    // World and scratch are kept as references and board as a raw pointer, so all three must
    // outlive this object. Scratch may be null: readDefault fills the caller's own pointer on
    // first need, and later helpers given the same pointer reuse that board.
    eEveryBuilding(eGameBoard* board, eWorldBoard& world, std::shared_ptr<eGameBoard>& scratch)
        : board(board), world(world), scratch(scratch) {}

    // Where the next agora's corner lies (16, 2 unless set).
    void setAgoraCorner(int x, int y) {
        // Affects later calls only; an agora already made keeps the rectangle it was given.
        mAgoraX = x;
        mAgoraY = y;
    }

    // makeWithPartners does not consult this list, so the caller has to. Type 41 passed there
    // still gives a common agora, and -1, 0, 70 and 192 go on to readDefault.
    static bool recordless(int type) {
        return type == -1 || type == 0 || type == 41 || type == 70 || type == 192;
    }

    // The building of the type with the partners it links to.
    eBuildings makeWithPartners(int type) {
        eBuildings keep;
        eGameBoard* const bd = board;
        // Both numbers of a pair give the same two buildings in the same order: 37 and 38 each
        // return the trade post first and the pier second. A caller that wants the building of its
        // type has to pick it from the vector.
        if(type == 37 || type == 38) {
            const auto post = add<eTradePost>(keep, bd, world.city(1).get(), 0, 1);
            post->setPierOrientation(2);
            const auto pier = add<ePier>(keep, bd, 1, 0);
            // The link is set from both sides with raw pointers; keep is what shares ownership of
            // the two.
            pier->setTradePost(post.get());
            post->setUnpackBuilding(pier.get());
        } else if(type >= 39 && type <= 48) {
            std::shared_ptr<eAgoraBase> agora;
            if(type == 40) agora = add<eGrandAgora>(keep, 1, bd, 0);
            else agora = add<eCommonAgora>(keep, 0, bd, 0);
            // Width and height are asked of the agora itself, so the same line fits the grand and
            // the common one.
            agora->setTileRect({mAgoraX, mAgoraY, agora->width(), agora->height()});
            agora->fillEmptySpaces();
            // Types 39 to 41 end here with the agora alone. From 42 on a vendor follows as second
            // entry: 44 gives a common agora, then an oil vendor in space 1.
            if(type >= 42) {
                std::shared_ptr<eBuilding> v;
                switch(type) {
                case 42: v = makeSelfRef<eFoodVendor>(bd, 0); break;
                case 43: v = makeSelfRef<eFleeceVendor>(bd, 0); break;
                case 44: v = makeSelfRef<eOilVendor>(bd, 0); break;
                case 45: v = makeSelfRef<eWineVendor>(bd, 0); break;
                case 46: v = makeSelfRef<eArmsVendor>(bd, 0); break;
                case 47: v = makeSelfRef<eHorseVendor>(bd, 0); break;
                default: v = makeSelfRef<eChariotVendor>(bd, 0); break;
                }
                keep.push_back(v);
                agora->setSpace(1, v);
                // The cast is unchecked. It holds because each class in the switch is a vendor; a
                // new case must keep to that.
                std::static_pointer_cast<eVendor>(v)->setAgora(agora);
            }
        } else if(type == 61 || type == 62) {
            const auto ranch = add<eHorseRanch>(keep, bd, 0);
            const auto enclosure = add<eHorseRanchEnclosure>(keep, bd, 0);
            ranch->setEnclosure(enclosure.get());
            enclosure->setRanch(ranch.get());
        } else if(type == 68 || type == 69) {
            const auto palace = add<ePalace>(keep, bd, true, 0);
            const auto tile = add<ePalaceTile>(keep, bd, 1, 0);
            tile->setPalace(palace.get());
        } else if(type == 77 || type == 78) {
            const auto m = add<eGodMonument>(keep, eGodType::hera, 1, bd, 0);
            const auto tile = add<eGodMonumentTile>(keep, bd, 0);
            tile->setMonument(m.get());
        } else if(type >= 110 && type <= 114) {
            const auto s = createSanctuary(eBuildingType::sanctuaryAthena, 9, 8, bd, 0);
            // createSanctuary makes the object itself, so it is pushed by hand instead of through
            // add.
            keep.push_back(s);
            std::shared_ptr<eSanctBuilding> part;
            switch(type) {
            case 110: part = makeSelfRef<eTempleBuilding>(bd, 0); break;
            case 111: part = makeSelfRef<eTempleTileBuilding>(12, bd, 0); break;
            case 112: part = makeSelfRef<eTempleStatueBuilding>(eGodType::athena, 3, bd, 0); break;
            case 113: part = makeSelfRef<eTempleMonumentBuilding>(eGodType::athena, 2, bd, 0); break;
            default: part = makeSelfRef<eTempleAltarBuilding>(bd, 0); break;
            }
            // Unlike a vendor, the part is not pushed into keep. The result has one entry, the
            // sanctuary, and after the return the part lives only through what the sanctuary
            // holds.
            part->setMonument(s.get());
            s->addPart(part);
        } else if(type >= 181 && type <= 190) {
            const auto [w, h] = pyramidSize(0);
            const auto p = add<ePyramid>(keep, bd, eBuildingType::pyramid1, w, h, 0);
            std::shared_ptr<ePyramidElement> e;
            const ePyramid* const pp = p.get();
            switch(type) {
            case 181: e = makeSelfRef<ePyramidBuildingPart>(pp, bd, 1, 0); break;
            case 182: e = makeSelfRef<ePyramidWall>(pp, bd, 5, 1, 2, 0); break;
            case 183: e = makeSelfRef<ePyramidTop>(pp, bd, 2, 0); break;
            case 184: e = makeSelfRef<ePyramidStatue>(pp, bd, 1, eGodType::hades, 3, 0); break;
            case 185: e = makeSelfRef<ePyramidMonument>(pp, bd, 1, eGodType::ares, 1, 0); break;
            case 186: e = makeSelfRef<ePyramidTile>(pp, bd, 0, 2, 0); break;
            case 187: e = makeSelfRef<ePyramidAltar>(pp, bd, 1, 0); break;
            case 188: e = makeSelfRef<ePyramidTemple>(pp, bd, 1, 0); break;
            case 189: e = makeSelfRef<ePyramidObservatory>(pp, bd, 1, 0); break;
            default: e = makeSelfRef<ePyramidMuseum>(pp, bd, 1, 0); break;
            }
            // The constructors above were given a const pointer to the pyramid; this link takes
            // the mutable one. As with the sanctuary, the element itself does not appear in the
            // result.
            e->setMonument(p.get());
            p->addPart(e);
        } else {
            // Every other class through the reader's own maker: a record
            // of the building's default header.
            eBuildings made = readDefault(type);
            // readDefault gives one building or none, so the result stays empty for a type the
            // reader makes nothing of.
            keep.insert(keep.end(), made.begin(), made.end());
        }
        return keep;
    }

    // A building of a type without partners, made by the reader from a
    // record with a valid header. Its body is what the class writes after
    // reading a blank building record on a scratch board.
    eBuildings readDefault(int type) {
        const std::vector<char> header = headerBytes(type);
        std::vector<char> body;
        {
            // Made on the first call only. The probe is read here so that it does not touch the
            // board under test.
            if(!scratch) scratch = freshScratchBoard();
            std::vector<char> blank = header;
            const auto rec = blankBuildingRecord();
            blank.insert(blank.end(), rec.begin(), rec.end());
            // What a class reads after the common record comes out of these zeros. The padding is
            // a generous ceiling, not a format size; a class with more than 4096 bytes of its own
            // fields would need more.
            blank.resize(blank.size() + 4096, 0);
            eReadStream src(blank.data(), blank.size());
            const auto probe = readBuilding(scratch.get(), static_cast<eBuildingType>(type), src);
            if(!probe) return {};
            // Writing the probe back gives a body of the length the class really uses, without the
            // padding.
            body = buildingBytesOf(*probe);
        }
        // The probe's bytes start after the header, so the header goes in front again.
        std::vector<char> full = header;
        full.insert(full.end(), body.begin(), body.end());
        eReadStream src(full.data(), full.size());
        auto b = readBuilding(board, static_cast<eBuildingType>(type), src);
        // Comes before the check below, so that an error raised while the fixups run is reported
        // as well.
        src.handleFixups();
        // EXPECT and not ASSERT, because gtest's fatal checks can be used only in functions that
        // return void.
        EXPECT_FALSE(src.failed()) << type << " " << src.error();
        if(!b) return {};
        return {b};
    }

    // City id 0 and a header of valid values for a type without partners.
    static std::vector<char> headerBytes(int type) {
        // Ample room: the longest header is the city id and two more ints. The buffer is cut to
        // the written length at the end, so the record follows directly.
        std::vector<char> buffer(64);
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeInt(0);
        // The conditions do not overlap, so a type gets at most one of these additions. Type 100
        // gives 0, 7, 6; type 50 gives the city id alone.
        if(type == 9 || type == 59) dst.writeBool(true);
        if(type == 28 || type == 29 || type == 60) dst.writeInt(2);
        if(type == 76) dst.writeInt(4);
        if(type == 84) dst.writeInt(6);
        if(type >= 96 && type <= 109) {
            dst.writeInt(7);
            dst.writeInt(6);
        }
        buffer.resize(dst.length());
        return buffer;
    }

    // The common record of a building on no tile.
    static std::vector<char> blankBuildingRecord() {
        std::vector<char> rec(128);
        // The order and types of these writes must follow the common record as it is read. A field
        // moved or left out shifts the bytes of all that come after it.
        eWriteStream dst(rec.data(), rec.size());
        dst.writeInt(-1);
        dst.writeRect({0, 0, 0, 0});
        dst.writeInt(-1);
        dst.writeInt(0);
        dst.writeTile(nullptr);
        dst.writeInt(0);
        dst.writeInt(0);
        dst.writeDouble(1000.);
        dst.writeInt(100);
        dst.writeBool(false);
        dst.writeDouble(0.);
        dst.writeInt(0);
        dst.writeBool(false);
        rec.resize(dst.length());
        return rec;
    }

private:
    // Stores the building as its base class but hands back the exact type, so callers can set
    // links without a cast.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(eBuildings& keep, Args&&... args) {
        auto b = makeSelfRef<T>(std::forward<Args>(args)...);
        keep.push_back(b);
        return b;
    }

    std::shared_ptr<eGameBoard> freshScratchBoard() {
        auto b = makeSelfRef<eGameBoard>(&world);
        b->resize(30, 80);
        // City 0 has to be on the board before the tiles are assigned to it.
        b->addBoardCity(0);
        b->addBoardPlayer(0);
        b->assignAllTilesToCity(0);
        return b;
    }

    int mAgoraX = 16;
    int mAgoraY = 2;
    eGameBoard* board;
    eWorldBoard& world;
    // A reference to the caller's pointer: the assignment in readDefault writes through it.
    std::shared_ptr<eGameBoard>& scratch;
};
