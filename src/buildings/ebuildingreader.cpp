/*
 * Turns the saved record of one building into a live object and back. Reading goes in stages: the
 * city id, a header of values the constructor needs, the construction itself, then the building's
 * own body. References to other buildings cannot be resolved while the board is still being read,
 * so they are queued as fix-ups that share the header and find the new building through it.
 * Writing follows the same order, and the read and write switches must stay in step field by
 * field, since the record carries no field names.
 */
#include "buildings/ebuildingreader.h"

#include <functional>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/aesthetics/eaestheticsbuilding.h"
#include "buildings/aesthetics/ecolumn.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/epark.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ebibliotheke.h"
#include "buildings/culture/ecollege.h"
#include "buildings/culture/edramaschool.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/einventorsworkshop.h"
#include "buildings/culture/elaboratory.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/eobservatory.h"
#include "buildings/culture/epodium.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/etheater.h"
#include "buildings/culture/euniversity.h"
#include "buildings/eavenue.h"
#include "buildings/eplaceholder.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/egatehouse.h"
#include "buildings/military/eheroshall.h"
#include "buildings/military/etower.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/military/ewall.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/earmory.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/production/eblackmarbleworkshop.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/edairy.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efishery.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/equaybuilding.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/emint.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/erefinery.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/esculpturestudio.h"
#include "buildings/production/etimbermill.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/production/ewinery.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/epalace.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"

namespace {

// Types whose record is the city id alone.
bool recordless(int t) {
    // Reader and writer both ask this before touching a header, so a type listed here has neither
    // header nor body in the stream. Changing the list changes the saved layout for that type.
    return t == -1 || t == 0 || t == 41 || t == 70 || t == 192;
}

// These two ranges pick the parts that are saved with a reference to their owner. They must match
// the cases create handles for the same numbers.
bool isSavedTemplePart(int t) { return t >= 110 && t <= 114; }
bool isSavedPyramidPart(int t) { return t >= 181 && t <= 190; }

// The values of a header, kept for the constructor and the fix-ups.
struct eHeader {
    // Set by readBuilding before readHeader runs, since it decides which of the other values are
    // read.
    int type = 0;
    // The meaning of a, b and c depends on the type. For a trade post (37) they are trade kind,
    // pier orientation and world city id; for a pyramid wall (182) they are level, direction and
    // shape. Values the type does not use stay 0.
    int a = 0;
    int b = 0;
    int c = 0;
    // Read for types 9, 59 and 68 only, where it is the rotated state handed to the constructor.
    bool flag = false;
    // Filled for pyramid parts only, and applied after construction by makePyramidPart.
    std::vector<eSanctCost> stages;
    // The building once made; the fix-ups hold it weakly and do nothing
    // once it is gone.
    std::weak_ptr<eBuilding> self;
};
using eHeaderPtr = std::shared_ptr<eHeader>;

// Queues the fix-up of a building reference that must name a T: once the
// board is read, set(building, partner) runs with the partner or null; a
// building of another class fails the stream naming the field.
template <typename T, typename Self>
void queueRef(eReadStream& src, eGameBoard* board, const eHeaderPtr& h,
              const std::string& field, const std::function<void(Self&, T*)>& set) {
    // The callback runs long after this call returns, so it keeps a pointer to the stream itself.
    // The stream must therefore outlive the fix-ups.
    eReadStream* const stream = &src;
    src.readBuildingRef(board, [stream, h, field, set](eBuilding* found) {
        // Empty when no building came out of the record or when nothing held it afterwards; the
        // fix-up then has nothing to set.
        const auto self = h->self.lock();
        if(!self) return;
        // A cast of null gives null, so a missing reference and a wrong class look alike here. The
        // test of found below tells them apart: only a building that exists but is no T fails the
        // stream.
        T* const partner = dynamic_cast<T*>(found);
        if(found && !partner) {
            stream->fail(field + " names another kind of building");
            return;
        }
        if(auto* const s = dynamic_cast<Self*>(self.get())) set(*s, partner);
    });
}

// Both bounds are allowed values. Callers may read several values in a row without testing each
// one, because readBuilding checks the stream once after the header and constructs nothing from a
// failed one.
void readInRange(eReadStream& src, int& v, const std::string& field, int min, int max) {
    src.readInt(v);
    readFailOutside(src, field, v, min, max);
}

void readStages(eReadStream& src, std::vector<eSanctCost>& stages) {
    const int32_t n = src.readCount(5 * 4);
    // Testing the stream on each pass ends the loop at the first bad stage instead of running on
    // to n. That stage is still appended, but the list is dropped with the header once
    // readBuilding sees the failure.
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eSanctCost c;
        c.read(src);
        if(c.anyNegative()) src.fail("stage amount below 0");
        stages.push_back(c);
    }
}

// The owner of a temple or pyramid part takes the part into its list.
template <typename Owner>
void queueOwner(eReadStream& src, eGameBoard* board, const eHeaderPtr& h,
                const std::string& field) {
    // The fix-up is queued for eSanctBuilding, the base that temple and pyramid parts share, so
    // one function serves both kinds of owner.
    queueRef<Owner, eSanctBuilding>(src, board, h, field,
                                    [h](eSanctBuilding& part, Owner* owner) {
        if(!owner) return;
        // The link is made in both directions: the part learns its monument here, and the owner
        // gets the part below. addPart is given a shared pointer, which is why self is locked
        // again rather than built from the plain reference.
        part.setMonument(owner);
        if(const auto self = std::dynamic_pointer_cast<eSanctBuilding>(h->self.lock())) {
            owner->addPart(self);
        }
    });
}

// Reads the header of the type and queues its fix-ups.
void readHeader(eReadStream& src, eGameBoard* board, const eHeaderPtr& h) {
    // Each branch must read exactly what the matching branch of writeHeader writes, in the same
    // order. A type with no branch has no header, and its body follows the city id directly.
    const int t = h->type;
    switch(t) {
    case 9: case 59: case 68: src.readBool(h->flag); return;
    case 28: case 29: case 39: case 40: case 60:
        readInRange(src, h->a, "orientation", 0, 3);
        return;
    case 37: {
        readInRange(src, h->a, "trade kind", 0, 1);
        readInRange(src, h->b, "pier orientation", 0, 3);
        // The id of the world city traded with, or -1 for none. It is only looked up later, in
        // create.
        src.readInt(h->c);
        // The pier reference is in the record only for trade kind 1. Reading it for kind 0 would
        // consume the first values of the body.
        if(h->a == 1 && !src.failed()) {
            queueRef<ePier, eTradePost>(src, board, h, "trade post's pier",
                                        [](eTradePost& post, ePier* pier) {
                if(pier) post.setUnpackBuilding(pier);
            });
        }
        return;
    }
    case 38:
        readInRange(src, h->a, "orientation", 0, 3);
        queueRef<eTradePost, ePier>(src, board, h, "pier's trade post",
                                    [](ePier& pier, eTradePost* post) {
            // A null post is passed on too, so the pier ends up without a trade post when none was
            // saved.
            pier.setTradePost(post);
        });
        return;
    // Ranch and enclosure each save a reference to the other, and each fix-up sets only its own
    // side. The two may therefore be read in either order.
    case 61:
        queueRef<eHorseRanchEnclosure, eHorseRanch>(src, board, h, "ranch's enclosure",
                [](eHorseRanch& r, eHorseRanchEnclosure* e) { r.setEnclosure(e); });
        return;
    case 62:
        queueRef<eHorseRanch, eHorseRanchEnclosure>(src, board, h, "enclosure's ranch",
                [](eHorseRanchEnclosure& e, eHorseRanch* r) { e.setRanch(r); });
        return;
    case 69: {
        // The tile kind is one byte in the record, unlike the int32 values around it, so it goes
        // through a byte variable before it is widened into a.
        uint8_t kind = 0;
        src.readByte(kind);
        h->a = kind;
        queueRef<ePalace, ePalaceTile>(src, board, h, "palace tile's palace",
                [](ePalaceTile& tile, ePalace* p) { tile.setPalace(p); });
        return;
    }
    // Nine kinds, matching the sub-kinds of modes 77 to 85: mode 80, for example, stands for kind
    // 3.
    case 76: readInRange(src, h->a, "commemorative kind", 0, 8); return;
    case 77:
        readInRange(src, h->a, "god", 0, 13);
        src.readInt(h->b);
        return;
    case 78:
        queueRef<eGodMonument, eGodMonumentTile>(src, board, h, "monument tile's monument",
                [](eGodMonumentTile& tile, eGodMonument* m) { tile.setMonument(m); });
        return;
    case 84: src.readInt(h->a); return;
    default: break;
    }
    if(t >= 42 && t <= 48) {
        eReadStream* const stream = &src;
        // The callback looks up h->a when it runs, not when it is queued. That is why the space
        // index may be read after this call, and the order must stay so because the agora
        // reference comes first in the record.
        queueRef<eAgoraBase, eVendor>(src, board, h, "vendor's agora",
                                      [h, board, stream](eVendor& vendor, eAgoraBase* agora) {
            if(!agora) return;
            // With a spaceCount of 3, indices 0 to 2 are accepted; 3 or the saved -1 leaves the
            // vendor without an agora.
            const int i = h->a;
            // A space the agora lacks counts as no agora.
            if(i < 0 || i >= agora->spaceCount()) return;
            const auto self = h->self.lock();
            vendor.setAgora(agora->ref<eAgoraBase>());
            // The empty space the vendor takes goes with the other replaced
            // ones once the fix-ups end.
            auto old = agora->restoreSpace(i, self);
            // What stood in the space is handed to the board rather than dropped in the middle of
            // the fix-ups. Without a board it goes out of scope here.
            if(board) board->holdUntilFixupsEnd(std::move(old), *stream);
        });
        src.readInt(h->a);
        return;
    }
    // Sanctuaries save their size because the type does not settle it in create. Pyramids, types
    // 127 to 180, need no such header, as their size follows from the type number.
    if(t >= 96 && t <= 109) {
        readInRange(src, h->a, "sanctuary width", 1, 1000);
        readInRange(src, h->b, "sanctuary height", 1, 1000);
        return;
    }
    // Types 110 and 114 have no values of their own and go straight to the owner reference.
    if(isSavedTemplePart(t)) {
        if(t == 111) {
            src.readInt(h->a);
            // The accepted kinds form two separate spans, so readInRange cannot check them: 5 and
            // 10 pass, 7 fails the stream.
            if(!src.failed() && !eTempleTileBuilding::validTileKind(h->a)) {
                src.fail("temple tile kind " + std::to_string(h->a) +
                         " outside 0-5 and 10-15");
            }
        }
        if(t == 112 || t == 113) {
            readInRange(src, h->a, "god", 0, 13);
            readInRange(src, h->b, "orientation", 0, 3);
        }
        // No fix-up is queued after a failure, since no building will be made for it.
        if(!src.failed()) queueOwner<eSanctuary>(src, board, h, "temple part's sanctuary");
        return;
    }
    if(isSavedPyramidPart(t)) {
        // a level, b and c the class's other values.
        if(t == 182) {
            // A wall saves its direction before its level, so b is read before a. The other parts
            // start with the level.
            readInRange(src, h->b, "wall direction", 0, 7);
            readInRange(src, h->a, "level", 0, 1000);
            readInRange(src, h->c, "wall shape", 0, 3);
        } else {
            readInRange(src, h->a, "level", 0, 1000);
            // The parts not named here, 183 and 187 to 190 among them, have only a level before
            // their stages.
            if(t == 184 || t == 185) {
                readInRange(src, h->b, "god", 0, 13);
                readInRange(src, h->c, "orientation", 0, 3);
            } else if(t == 186) {
                readInRange(src, h->b, "tile variant", 0, 2);
            }
        }
        // The stages stand between the part's values and its owner reference, as in writeHeader.
        readStages(src, h->stages);
        if(!src.failed()) queueOwner<ePyramid>(src, board, h, "pyramid part's pyramid");
    }
}

// Converts the pointer to the concrete class into one to eBuilding, so that the cases of create
// share one return type.
template <typename T, typename... Args>
std::shared_ptr<eBuilding> make(Args&&... args) {
    return makeSelfRef<T>(std::forward<Args>(args)...);
}

// Parts are constructed without a pyramid, because the owner may not have been read yet. The
// fix-up from queueOwner supplies it later.
std::shared_ptr<eBuilding> makePyramidPart(eGameBoard* board, eCityId c, const eHeader& h) {
    const ePyramid* const none = nullptr;
    // Meaningful for types 184 and 185 only. For a wall or a tile b holds a direction or a
    // variant, and god is not used.
    const auto god = static_cast<eGodType>(h.b);
    std::shared_ptr<ePyramidElement> e;
    switch(h.type) {
    case 181: e = makeSelfRef<ePyramidBuildingPart>(none, board, h.a, c); break;
    case 182: e = makeSelfRef<ePyramidWall>(none, board, h.b, h.a, h.c, c); break;
    case 183: e = makeSelfRef<ePyramidTop>(none, board, h.a, c); break;
    case 184: e = makeSelfRef<ePyramidStatue>(none, board, h.a, god, h.c, c); break;
    case 185: e = makeSelfRef<ePyramidMonument>(none, board, h.a, god, h.c, c); break;
    case 186: e = makeSelfRef<ePyramidTile>(none, board, h.a, h.b, c); break;
    case 187: e = makeSelfRef<ePyramidAltar>(none, board, h.a, c); break;
    case 188: e = makeSelfRef<ePyramidTemple>(none, board, h.a, c); break;
    case 189: e = makeSelfRef<ePyramidObservatory>(none, board, h.a, c); break;
    // Type 190 lands here, as the caller lets through 181 to 190 only.
    default: e = makeSelfRef<ePyramidMuseum>(none, board, h.a, c); break;
    }
    // A loaded element keeps its saved stages, whatever the levels say now.
    e->setStages(h.stages);
    return e;
}

std::shared_ptr<eBuilding> create(eGameBoard* board, eCityId c, const eHeader& h,
                                  eReadStream& src) {
    // Of the types from -1 to 192, just -1, 0, 41, 70 and 192 have no branch below, and
    // readBuilding returns before create for those. A new type needs a branch here as well as in
    // the header functions if it has a header.
    const int t = h.type;
    const eBuildingType type = static_cast<eBuildingType>(t);
    switch(t) {
    case 1: return make<eRoad>(board, c);
    case 2: return make<eSmallHouse>(board, c);
    case 3: return make<eEliteHousing>(board, c);
    case 4: return make<eGymnasium>(board, c);
    case 5: return make<eCollege>(board, c);
    case 6: return make<eDramaSchool>(board, c);
    case 7: return make<ePodium>(board, c);
    case 8: return make<eTheater>(board, c);
    case 9: return make<eStadium>(board, h.flag, c);
    case 10: return make<eBibliotheke>(board, c);
    case 11: return make<eObservatory>(board, c);
    case 12: return make<eUniversity>(board, c);
    case 13: return make<eLaboratory>(board, c);
    case 14: return make<eInventorsWorkshop>(board, c);
    case 15: return make<eMuseum>(board, c);
    case 16: return make<eFountain>(board, c);
    case 17: return make<eHospital>(board, c);
    case 18: case 19: case 20: return make<eAnimalBuilding>(board, nullptr, type, c);
    // One class covers three types, told apart by an index from 0: type 21 gives 0 and type 23
    // gives 2. The growers' lodges below do the same from 32.
    case 21: case 22: case 23: return make<eResourceBuilding>(board, t - 21, c);
    case 24: return make<eWheatFarm>(board, c);
    case 25: return make<eCarrotFarm>(board, c);
    case 26: return make<eOnionFarm>(board, c);
    case 27: return make<eHuntingLodge>(board, c);
    case 28: return make<eFishery>(board, h.a, c);
    case 29: return make<eUrchinQuay>(board, h.a, c);
    case 30: return make<eCardingShed>(board, c);
    case 31: return make<eDairy>(board, c);
    case 32: case 33: return make<eGrowersLodge>(board, t - 32, c);
    case 34: return make<eCorral>(board, c);
    case 35: return make<eGranary>(board, c);
    case 36: return make<eWarehouse>(board, c);
    case 37: {
        // The city stays null when there is no board or no world board, and the post is then built
        // with a null city.
        eWorldBoard* const world = board ? board->worldBoard() : nullptr;
        const auto city = world ? world->city(h.c) : nullptr;
        const auto post = makeSelfRef<eTradePost>(board, city.get(), c, h.a);
        // The constructor does not take the pier orientation, so it is set before the post is
        // returned.
        post->setPierOrientation(h.b);
        return post;
    }
    case 38: return make<ePier>(board, h.a, c);
    case 39: return make<eCommonAgora>(h.a, board, c);
    case 40: return make<eGrandAgora>(h.a, board, c);
    case 42: return make<eFoodVendor>(board, c);
    case 43: return make<eFleeceVendor>(board, c);
    case 44: return make<eOilVendor>(board, c);
    case 45: return make<eWineVendor>(board, c);
    case 46: return make<eArmsVendor>(board, c);
    case 47: return make<eHorseVendor>(board, c);
    case 48: return make<eChariotVendor>(board, c);
    case 49: return make<eTimberMill>(board, c);
    case 50: return make<eMasonryShop>(board, c);
    case 51: return make<eMint>(board, c);
    case 52: return make<eFoundry>(board, c);
    case 53: return make<eOlivePress>(board, c);
    case 54: return make<eWinery>(board, c);
    case 55: return make<eSculptureStudio>(board, c);
    case 56: return make<eArtisansGuild>(board, c);
    case 57: return make<eWall>(board, c);
    case 58: return make<eTower>(board, c);
    case 59: return make<eGatehouse>(board, h.flag, c);
    case 60: return make<eTriremeWharf>(board, h.a, c);
    case 61: return make<eHorseRanch>(board, c);
    case 62: return make<eHorseRanchEnclosure>(board, c);
    case 63: return make<eChariotFactory>(board, c);
    case 64: return make<eArmory>(board, c);
    case 65: return make<eMaintenanceOffice>(board, c);
    case 66: return make<eTaxOffice>(board, c);
    case 67: return make<eWatchpost>(board, c);
    case 68: return make<ePalace>(board, h.flag, c);
    case 69: return make<ePalaceTile>(board, h.a, c);
    case 71: return make<ePark>(board, c);
    case 72: return make<eDoricColumn>(board, c);
    case 73: return make<eIonicColumn>(board, c);
    case 74: return make<eCorinthianColumn>(board, c);
    case 75: return make<eAvenue>(board, c);
    case 76: return make<eCommemorative>(h.a, board, c);
    case 77: return make<eGodMonument>(static_cast<eGodType>(h.a), h.b, board, c);
    case 78: return make<eGodMonumentTile>(board, c);
    case 79: return make<eBench>(board, c);
    case 80: return make<eFlowerGarden>(board, c);
    case 81: return make<eGazebo>(board, c);
    case 82: return make<eHedgeMaze>(board, c);
    case 83: return make<eFishPond>(board, c);
    case 84: {
        const auto park = makeSelfRef<eWaterPark>(board, c);
        park->setKind(h.a);
        return park;
    }
    case 85: return make<eBirdBath>(board, c);
    case 86: return make<eShortObelisk>(board, c);
    case 87: return make<eTallObelisk>(board, c);
    case 88: return make<eShellGarden>(board, c);
    case 89: return make<eSundial>(board, c);
    case 90: return make<eDolphinSculpture>(board, c);
    case 91: return make<eOrrery>(board, c);
    case 92: return make<eSpring>(board, c);
    case 93: return make<eTopiary>(board, c);
    case 94: return make<eBaths>(board, c);
    case 95: return make<eStoneCircle>(board, c);
    case 110: return make<eTempleBuilding>(board, c);
    case 111: return make<eTempleTileBuilding>(h.a, board, c);
    case 112: return make<eTempleStatueBuilding>(static_cast<eGodType>(h.a), h.b, board, c);
    case 113:
        return make<eTempleMonumentBuilding>(static_cast<eGodType>(h.a), h.b, board, c);
    case 114: return make<eTempleAltarBuilding>(board, c);
    case 123: return make<eRuins>(board, c);
    case 124: return make<ePlaceholder>(board, c);
    case 125: return make<eRefinery>(board, c);
    case 126: return make<eBlackMarbleWorkshop>(board, c);
    case 191: return make<eHippodromePiece>(board, c);
    default: break;
    }
    if(t >= 96 && t <= 109) return createSanctuary(type, h.a, h.b, board, c);
    // The hero is the offset into the run: type 115 gives hero 0 and type 122 gives hero 7.
    if(t >= 115 && t <= 122) return make<eHerosHall>(board, static_cast<eHeroType>(t - 115), c);
    if(t >= 127 && t <= 180) {
        // The size is looked up by the offset into the run, so type 127 asks for index 0 and type
        // 180 for index 53.
        const auto [w, hh] = pyramidSize(t - 127);
        return make<ePyramid>(board, type, w, hh, c);
    }
    if(isSavedPyramidPart(t)) return makePyramidPart(board, c, h);
    src.fail("building type " + std::to_string(t) + " has no class");
    return nullptr;
}

// Gives null when the building is not a T, which lets the writers below test and use the result in
// one condition.
template <typename T>
const T* as(const eBuilding& b) {
    return dynamic_cast<const T*>(&b);
}

// The counterpart of readHeader: any value added, removed or moved here needs the same change
// there, or all that follows in the stream is misread.
void writeHeader(const eBuilding& b, eWriteStream& dst) {
    const int t = static_cast<int>(b.type());
    switch(t) {
    case 9:
        if(const auto s = as<eStadium>(b)) dst.writeBool(s->rotated());
        return;
    case 59:
        if(const auto g = as<eGatehouse>(b)) dst.writeBool(g->rotated());
        return;
    case 68:
        if(const auto p = as<ePalace>(b)) dst.writeBool(p->rotated());
        return;
    // Both types derive from eQuayBuilding, so one cast reaches the orientation of either. The two
    // agoras below share eAgoraBase in the same way.
    case 28: case 29:
        if(const auto q = as<eQuayBuilding>(b)) dst.writeInt(q->orientation());
        return;
    case 39: case 40:
        if(const auto a = as<eAgoraBase>(b)) dst.writeInt(a->orientation());
        return;
    case 60:
        if(const auto w = as<eTriremeWharf>(b)) dst.writeInt(w->orientation());
        return;
    case 37:
        if(const auto p = as<eTradePost>(b)) {
            dst.writeInt(p->tradeKind());
            dst.writeInt(p->pierOrientation());
            // A post without a world city writes -1, which keeps the field present and the record
            // length fixed for its trade kind.
            dst.writeInt(p->worldCity() ? static_cast<int>(p->worldCity()->cityId()) : -1);
            if(p->tradeKind() == 1) {
                // The reference is written only for the kind whose reader expects it. An unpack
                // building that is no pier is written as a null reference.
                dst.writeBuildingRef(dynamic_cast<const ePier*>(p->unpackBuilding()));
            }
        }
        return;
    case 38:
        if(const auto p = as<ePier>(b)) {
            dst.writeInt(p->orientation());
            dst.writeBuildingRef(p->tradePost());
        }
        return;
    case 61:
        if(const auto r = as<eHorseRanch>(b)) dst.writeBuildingRef(r->enclosure());
        return;
    case 62:
        if(const auto e = as<eHorseRanchEnclosure>(b)) dst.writeBuildingRef(e->ranch());
        return;
    case 69:
        if(const auto p = as<ePalaceTile>(b)) {
            // Narrowed to one byte to match the readByte in readHeader.
            dst.writeByte(static_cast<uint8_t>(p->kind()));
            dst.writeBuildingRef(p->palace());
        }
        return;
    case 76:
        if(const auto m = as<eCommemorative>(b)) dst.writeInt(m->kind());
        return;
    case 77:
        if(const auto m = as<eGodMonument>(b)) {
            dst.writeInt(m->god());
            dst.writeInt(m->second());
        }
        return;
    case 78:
        if(const auto m = as<eGodMonumentTile>(b)) dst.writeBuildingRef(m->monument());
        return;
    case 84:
        if(const auto w = as<eWaterPark>(b)) dst.writeInt(w->kind());
        return;
    default: break;
    }
    if(t >= 42 && t <= 48) {
        if(const auto v = as<eVendor>(b)) {
            const eAgoraBase* const agora = v->agora();
            dst.writeBuildingRef(agora);
            // The space index lets the reader put the vendor back into the same space of its
            // agora. Without an agora the index is -1, and the field is still written so that the
            // layout stays the same.
            dst.writeInt(agora ? agora->spaceIndexOf(v) : -1);
        }
        return;
    }
    if(t >= 96 && t <= 109) {
        dst.writeInt(b.width());
        dst.writeInt(b.height());
        return;
    }
    // Null for buildings outside the two part families, for which nothing more is written.
    const auto part = as<eSanctBuilding>(b);
    if(isSavedTemplePart(t) && part) {
        // At most the casts that fit the class write something, so a plain temple or an altar
        // writes its owner reference alone.
        if(const auto tile = as<eTempleTileBuilding>(b)) dst.writeInt(tile->tileKind());
        if(const auto s = as<eTempleStatueBuilding>(b)) {
            dst.writeInt(s->godType());
            dst.writeInt(s->orientation());
        }
        if(const auto m = as<eTempleMonumentBuilding>(b)) {
            dst.writeInt(m->godType());
            dst.writeInt(m->orientation());
        }
        dst.writeBuildingRef(part->monument());
        return;
    }
    if(isSavedPyramidPart(t) && part) {
        const auto e = as<ePyramidElement>(b);
        if(!e) return;
        // The wall is tested first because it puts its direction ahead of the level. The shared
        // branch writes the level first and then what the class adds.
        if(const auto w = as<ePyramidWall>(b)) {
            dst.writeInt(w->direction());
            dst.writeInt(w->level());
            dst.writeInt(w->shape());
        } else {
            dst.writeInt(e->level());
            if(const auto s = as<ePyramidStatue>(b)) {
                dst.writeInt(s->godType());
                dst.writeInt(s->orientation());
            } else if(const auto m = as<ePyramidMonument>(b)) {
                dst.writeInt(m->godType());
                dst.writeInt(m->orientation());
            } else if(const auto tile = as<ePyramidTile>(b)) {
                dst.writeInt(tile->variant());
            }
        }
        // The reader takes the stages before the owner, so these two lines cannot be swapped.
        part->writeStages(dst);
        dst.writeBuildingRef(part->monument());
    }
}
}

std::shared_ptr<eBuilding> readBuilding(eGameBoard* board, eBuildingType type,
                                        eReadStream& src) {
    const int t = static_cast<int>(type);
    // Checked before anything is read, so for type 193 the stream fails with not even the city id
    // taken.
    if(t < -1 || t > 192) {
        src.fail("building type " + std::to_string(t) + " outside -1-192");
        return nullptr;
    }
    int32_t cityId = -1;
    src.readInt(cityId);
    // The city id is consumed even for a type without a building, which leaves the stream at the
    // next record. Null is thus also a normal result, and only src.failed() tells it from an
    // error.
    if(recordless(t) || src.failed()) return nullptr;
    // Shared because the queued fix-ups keep using the header after this function has returned.
    const auto h = std::make_shared<eHeader>();
    h->type = t;
    readHeader(src, board, h);
    if(src.failed()) return nullptr;
    const auto b = create(board, static_cast<eCityId>(cityId), *h, src);
    if(!b) return nullptr;
    // Links the fix-ups queued by readHeader to the new building. The link is weak, so the caller
    // must place the building somewhere that holds it before the fix-ups run, or they will skip
    // it.
    h->self = b;
    // Comes last because the body follows the header in the record. A failure in here still
    // returns the building, so the caller has to look at the stream.
    b->read(src);
    return b;
}

void writeBuilding(const eBuilding* building, eWriteStream& dst) {
    // A null building writes nothing at all, not even a city id.
    if(!building) return;
    dst.writeInt(building->cityId());
    if(recordless(static_cast<int>(building->type()))) return;
    writeHeader(*building, dst);
    building->write(dst);
}

// Writes the whole record, city id and header included, whereas the building's own write gives the
// body only.
void eBuilding::writeRecord(eWriteStream& dst) const {
    writeBuilding(this, dst);
}
