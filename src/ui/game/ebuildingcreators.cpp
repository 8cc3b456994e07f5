/*
 * Turns a build mode into a callback that makes the building later, at the moment the callback is
 * run. Most callbacks hold only a plain pointer to the view and ask it for the board and the
 * viewed city on each run, so the view must outlive them. The creators leave placement to whoever
 * runs them, while placingTileAction wraps a creator in an action that calls placeBuilding itself.
 * God monument tiles take two steps: the creator makes a loose tile, and linkGodMonumentTile joins
 * it to its monument after placement.
 */
#include "ui/game/ebuildingcreators.h"

#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/aesthetics/eaestheticsbuilding.h"
#include "buildings/aesthetics/ecolumn.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/epark.h"
#include "buildings/aesthetics/ewaterpark.h"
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
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/eheroshall.h"
#include "buildings/military/etower.h"
#include "buildings/military/ewall.h"
#include "buildings/production/earmory.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/production/eblackmarbleworkshop.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/edairy.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/emint.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/erefinery.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/esculpturestudio.h"
#include "buildings/production/etimbermill.h"
#include "buildings/production/ewinery.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "ui/game/egamewidget.h"

namespace {

// Constructs T(board, args..., city) for the view's board and viewed city.
template <typename T, typename... Args>
eBuildingCreator makeForView(eGameWidget& view, Args... args) {
    // The closure copies this pointer, so the creator can be stored after the call returns, but it
    // does not keep the view alive.
    eGameWidget* const v = &view;
    // The extra arguments are frozen here, while board and city are read on each run. For example,
    // makeForView<eGrowersLodge>(view, 1) later constructs eGrowersLodge(board, 1, city).
    // Constructors with another argument order need their own lambda.
    return [v, args...]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<T>(v->board(), args..., v->viewedCity());
    };
}

} // namespace

eBuildingCreator roadCreator(eGameWidget& view) {
    eGameWidget* const v = &view;
    // newRoad takes the board by reference, so the view must have a board when this runs.
    return [v]() -> std::shared_ptr<eBuilding> { return newRoad(*v->board(), v->viewedCity()); };
}

eBuildingCreator tradePostCreator(eGameWidget& view, const std::shared_ptr<eWorldCity>& city) {
    eGameWidget* const v = &view;
    // Capturing the shared pointer keeps the world city alive as long as the creator exists; the
    // trade post itself is handed only the raw pointer. The trailing 0 after the viewed city is
    // why makeForView does not fit here.
    return [v, city]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<eTradePost>(v->board(), city.get(), v->viewedCity(), 0);
    };
}

eBuildingCreator commemorativeCreator(eGameWidget& view, int kind) {
    eGameWidget* const v = &view;
    // The kind goes before the board in this constructor, so the lambda is written out instead of
    // using makeForView.
    return [v, kind]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<eCommemorative>(kind, v->board(), v->viewedCity());
    };
}

eBuildingCreator herosHallCreator(eGameWidget& view, eBuildingType hallType) {
    // The hero type is worked out once, when the creator is made, and not on each run.
    return makeForView<eHerosHall>(view, heroTypeFromHallType(hallType));
}

eBuildingCreator hippodromePieceCreator(eGameWidget& view, int kind) {
    eGameWidget* const v = &view;
    return [v, kind]() -> std::shared_ptr<eBuilding> {
        const auto piece = makeSelfRef<eHippodromePiece>(v->board(), v->viewedCity());
        // Wraps a counting kind into 0 to 7, so 7 stays 7, 8 becomes 0 and 11 becomes 3.
        piece->setKind(kind % 8);
        return piece;
    };
}

eBuildingCreator godMonumentTileCreator(eGameWidget& view,
                                        const std::shared_ptr<eGodMonument>* monument) {
    eGameWidget* const v = &view;
    (void)monument;
    // The tile is linked to its monument only once the board has placed it
    // (linkGodMonumentTile): the board may still drop it after this call.
    return [v]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<eGodMonumentTile>(v->board(), v->viewedCity());
    };
}

void linkGodMonumentTile(eGameBoard& board, int x, int y, eGodMonument& monument) {
    // Coordinates without a tile end the call here, before the tile is read.
    eTile* const t = tileAtXY(&board, x, y);
    if(!t) return;
    // The cast gives null both for a bare tile and for another kind of building, so a placement
    // the board refused links nothing.
    if(auto* const tile = dynamic_cast<eGodMonumentTile*>(t->building().get())) {
        monument.addTile(tile);
    }
}

eBuildingCreator buildingCreator(eGameWidget& view, eBuildingMode mode) {
    eGameWidget* const v = &view;
    // The case numbers are the values of eBuildingMode and must stay in step with it. Modes that
    // need more than the view, such as the trade post or the commemoratives, have their own
    // functions above, and the tile-by-tile modes are handled in placingTileAction.
    switch(static_cast<int>(mode)) {
    case 4: return makeForView<eSmallHouse>(view);
    case 5: return makeForView<eEliteHousing>(view);
    case 6: return makeForView<eWheatFarm>(view);
    case 7: return makeForView<eCarrotFarm>(view);
    case 8: return makeForView<eOnionFarm>(view);
    // Modes 12 and 13 build the same class and differ only in this number: 1 for mode 12, 0 for
    // mode 13.
    case 12: return makeForView<eGrowersLodge>(view, 1);
    case 13: return makeForView<eGrowersLodge>(view, 0);
    case 14: return makeForView<eDairy>(view);
    case 16: return makeForView<eCardingShed>(view);
    case 21: return makeForView<eHuntingLodge>(view);
    case 22: return makeForView<eCorral>(view);
    case 23: return makeForView<eMint>(view);
    case 24: return makeForView<eFoundry>(view);
    case 25: return makeForView<eTimberMill>(view);
    case 26: return makeForView<eMasonryShop>(view);
    case 27: return makeForView<eRefinery>(view);
    case 28: return makeForView<eBlackMarbleWorkshop>(view);
    case 29: return makeForView<eWinery>(view);
    case 30: return makeForView<eOlivePress>(view);
    case 31: return makeForView<eSculptureStudio>(view);
    case 32: return makeForView<eArtisansGuild>(view);
    case 33: return makeForView<eArmory>(view);
    case 35: return makeForView<eChariotFactory>(view);
    case 38: return makeForView<eTower>(view);
    case 40: return makeForView<ePodium>(view);
    case 41: return makeForView<eCollege>(view);
    case 42: return makeForView<eTheater>(view);
    case 43: return makeForView<eDramaSchool>(view);
    case 44: return makeForView<eGymnasium>(view);
    case 45:
        // The flip is read when the creator runs, so turning the preview after choosing the mode
        // still counts. Passed through makeForView it would be frozen at the time of choosing.
        return [v]() -> std::shared_ptr<eBuilding> {
            return makeSelfRef<eStadium>(v->board(), v->previewFlipped(), v->viewedCity());
        };
    case 46: return makeForView<eBibliotheke>(view);
    case 47: return makeForView<eObservatory>(view);
    case 48: return makeForView<eUniversity>(view);
    case 49: return makeForView<eLaboratory>(view);
    case 50: return makeForView<eInventorsWorkshop>(view);
    case 51: return makeForView<eMuseum>(view);
    case 52: return makeForView<eGranary>(view);
    case 53: return makeForView<eWarehouse>(view);
    case 65: return makeForView<eMaintenanceOffice>(view);
    case 66: return makeForView<eFountain>(view);
    case 67: return makeForView<eHospital>(view);
    case 68: return makeForView<eWatchpost>(view);
    case 69: return makeForView<eTaxOffice>(view);
    case 100: return makeForView<eBench>(view);
    case 101: return makeForView<eFlowerGarden>(view);
    case 102: return makeForView<eGazebo>(view);
    case 103: return makeForView<eHedgeMaze>(view);
    case 104: return makeForView<eFishPond>(view);
    case 105:
        return [v]() -> std::shared_ptr<eBuilding> {
            const auto park = makeSelfRef<eWaterPark>(v->board(), v->viewedCity());
            // The kind moves on by one for every 150 units of preview time and starts over after
            // 1200: a time of 1000 gives 6, and 1300 gives 8, which wraps to 0. It is read on each
            // run, so the park gets the kind of that moment.
            park->setKind((v->previewTime() / 150) % 8);
            return park;
        };
    case 106: return makeForView<eBirdBath>(view);
    case 107: return makeForView<eShortObelisk>(view);
    case 108: return makeForView<eTallObelisk>(view);
    case 109: return makeForView<eShellGarden>(view);
    case 110: return makeForView<eSundial>(view);
    case 111: return makeForView<eDolphinSculpture>(view);
    case 112: return makeForView<eOrrery>(view);
    case 113: return makeForView<eSpring>(view);
    case 114: return makeForView<eTopiary>(view);
    case 115: return makeForView<eBaths>(view);
    case 116: return makeForView<eStoneCircle>(view);
    // An empty creator tells the caller that this function does not serve the mode; test for it
    // before calling the result.
    default: return {};
    }
}

// Works in two stages: the switch picks a creator and its flags for the mode, then the returned
// action applies them to one tile per call.
std::function<void(eTile*)> placingTileAction(eGameWidget& view, eBuildingMode mode, int playerId,
                                              bool* placed) {
    eBuildingCreator creator;
    bool fertile = false;
    bool walkers = false;
    bool setsPlaced = false;
    switch(static_cast<int>(mode)) {
    // The resource number does not follow the mode order: modes 9, 10 and 11 pass 1, 0 and 2.
    // These three are the only modes here that set the fertile flag, which goes on to
    // placeBuilding.
    case 9: creator = makeForView<eResourceBuilding>(view, 1); fertile = walkers = true; break;
    case 10: creator = makeForView<eResourceBuilding>(view, 0); fertile = walkers = true; break;
    case 11: creator = makeForView<eResourceBuilding>(view, 2); fertile = walkers = true; break;
    case 37: creator = makeForView<eWall>(view); setsPlaced = true; break;
    case 72: creator = makeForView<ePark>(view); walkers = setsPlaced = true; break;
    case 73: creator = makeForView<eDoricColumn>(view); break;
    case 74: creator = makeForView<eIonicColumn>(view); break;
    case 75: creator = makeForView<eCorinthianColumn>(view); break;
    default: return {};
    }
    eGameWidget* const v = &view;
    // The city id is taken now, while the creator reads the viewed city when it runs, so the two
    // agree as long as the same city stays in view.
    const eCityId cityId = view.viewedCity();
    // Columns and orchards get a null flag, so for them the caller's variable stays untouched and
    // may be null. For walls and parks it must live as long as the action is used.
    bool* const flag = setsPlaced ? placed : nullptr;
    return [v, creator, cityId, playerId, fertile, walkers, flag](eTile* tile) {
        eGameBoard* const board = v->board();
        // The coordinates are looked up again on the current board, so a tile whose position has
        // no place there is ignored, as are a null tile and a missing board.
        if(!board || !tile || !tileAtXY(board, tile->x(), tile->y())) return;
        // Both corners are the same tile, which makes the area one tile: (5, 7) is passed as 5, 7,
        // 5, 7.
        const bool ok = board->placeBuilding(tile->x(), tile->y(), tile->x(), tile->y(), creator,
                                             playerId, cityId, v->editorMode(), fertile, walkers,
                                             0);
        // The flag is only ever raised, so one success in a run of tiles survives later failures.
        // The caller has to clear it before a new run.
        if(flag && ok) *flag = true;
    };
}
