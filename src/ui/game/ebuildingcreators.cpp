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
eBuildingCreator make(eGameWidget& view, Args... args) {
    eGameWidget* const v = &view;
    return [v, args...]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<T>(v->board(), args..., v->viewedCity());
    };
}

} // namespace

eBuildingCreator roadCreator(eGameWidget& view) {
    eGameWidget* const v = &view;
    return [v]() -> std::shared_ptr<eBuilding> { return newRoad(*v->board(), v->viewedCity()); };
}

eBuildingCreator tradePostCreator(eGameWidget& view, const std::shared_ptr<eWorldCity>& city) {
    eGameWidget* const v = &view;
    return [v, city]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<eTradePost>(v->board(), city.get(), v->viewedCity(), 0);
    };
}

eBuildingCreator commemorativeCreator(eGameWidget& view, int kind) {
    eGameWidget* const v = &view;
    return [v, kind]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<eCommemorative>(kind, v->board(), v->viewedCity());
    };
}

eBuildingCreator herosHallCreator(eGameWidget& view, eBuildingType hallType) {
    return make<eHerosHall>(view, heroTypeFromHallType(hallType));
}

eBuildingCreator hippodromePieceCreator(eGameWidget& view, int kind) {
    eGameWidget* const v = &view;
    return [v, kind]() -> std::shared_ptr<eBuilding> {
        const auto piece = makeSelfRef<eHippodromePiece>(v->board(), v->viewedCity());
        piece->setKind(kind);
        return piece;
    };
}

eBuildingCreator godMonumentTileCreator(eGameWidget& view,
                                        const std::shared_ptr<eGodMonument>* monument) {
    eGameWidget* const v = &view;
    return [v, monument]() -> std::shared_ptr<eBuilding> {
        const auto tile = makeSelfRef<eGodMonumentTile>(v->board(), v->viewedCity());
        tile->setMonument(monument->get());
        (*monument)->addTile(tile.get());
        return tile;
    };
}

eBuildingCreator buildingCreator(eGameWidget& view, eBuildingMode mode) {
    eGameWidget* const v = &view;
    switch(static_cast<int>(mode)) {
    case 4: return make<eSmallHouse>(view);
    case 5: return make<eEliteHousing>(view);
    case 6: return make<eWheatFarm>(view);
    case 7: return make<eCarrotFarm>(view);
    case 8: return make<eOnionFarm>(view);
    case 12: return make<eGrowersLodge>(view, 1);
    case 13: return make<eGrowersLodge>(view, 0);
    case 14: return make<eDairy>(view);
    case 16: return make<eCardingShed>(view);
    case 21: return make<eHuntingLodge>(view);
    case 22: return make<eCorral>(view);
    case 23: return make<eMint>(view);
    case 24: return make<eFoundry>(view);
    case 25: return make<eTimberMill>(view);
    case 26: return make<eMasonryShop>(view);
    case 27: return make<eRefinery>(view);
    case 28: return make<eBlackMarbleWorkshop>(view);
    case 29: return make<eWinery>(view);
    case 30: return make<eOlivePress>(view);
    case 31: return make<eSculptureStudio>(view);
    case 32: return make<eArtisansGuild>(view);
    case 33: return make<eArmory>(view);
    case 35: return make<eChariotFactory>(view);
    case 38: return make<eTower>(view);
    case 40: return make<ePodium>(view);
    case 41: return make<eCollege>(view);
    case 42: return make<eTheater>(view);
    case 43: return make<eDramaSchool>(view);
    case 44: return make<eGymnasium>(view);
    case 45:
        return [v]() -> std::shared_ptr<eBuilding> {
            return makeSelfRef<eStadium>(v->board(), v->previewFlipped(), v->viewedCity());
        };
    case 46: return make<eBibliotheke>(view);
    case 47: return make<eObservatory>(view);
    case 48: return make<eUniversity>(view);
    case 49: return make<eLaboratory>(view);
    case 50: return make<eInventorsWorkshop>(view);
    case 51: return make<eMuseum>(view);
    case 52: return make<eGranary>(view);
    case 53: return make<eWarehouse>(view);
    case 65: return make<eMaintenanceOffice>(view);
    case 66: return make<eFountain>(view);
    case 67: return make<eHospital>(view);
    case 68: return make<eWatchpost>(view);
    case 69: return make<eTaxOffice>(view);
    case 100: return make<eBench>(view);
    case 101: return make<eFlowerGarden>(view);
    case 102: return make<eGazebo>(view);
    case 103: return make<eHedgeMaze>(view);
    case 104: return make<eFishPond>(view);
    case 105:
        return [v]() -> std::shared_ptr<eBuilding> {
            const auto park = makeSelfRef<eWaterPark>(v->board(), v->viewedCity());
            park->setKind(v->previewVariantIndex() % 8);
            return park;
        };
    case 106: return make<eBirdBath>(view);
    case 107: return make<eShortObelisk>(view);
    case 108: return make<eTallObelisk>(view);
    case 109: return make<eShellGarden>(view);
    case 110: return make<eSundial>(view);
    case 111: return make<eDolphinSculpture>(view);
    case 112: return make<eOrrery>(view);
    case 113: return make<eSpring>(view);
    case 114: return make<eTopiary>(view);
    case 115: return make<eBaths>(view);
    case 116: return make<eStoneCircle>(view);
    default: return {};
    }
}

std::function<void(eTile*)> placingTileAction(eGameWidget& view, eBuildingMode mode, int playerId,
                                              bool* placed) {
    eBuildingCreator creator;
    bool fertile = false;
    bool walkers = false;
    bool setsPlaced = false;
    switch(static_cast<int>(mode)) {
    case 9: creator = make<eResourceBuilding>(view, 1); fertile = walkers = true; break;
    case 10: creator = make<eResourceBuilding>(view, 0); fertile = walkers = true; break;
    case 11: creator = make<eResourceBuilding>(view, 2); fertile = walkers = true; break;
    case 37: creator = make<eWall>(view); setsPlaced = true; break;
    case 72: creator = make<ePark>(view); walkers = setsPlaced = true; break;
    case 73: creator = make<eDoricColumn>(view); break;
    case 74: creator = make<eIonicColumn>(view); break;
    case 75: creator = make<eCorinthianColumn>(view); break;
    default: return {};
    }
    eGameWidget* const v = &view;
    const eCityId cityId = view.viewedCity();
    bool* const flag = setsPlaced ? placed : nullptr;
    return [v, creator, cityId, playerId, fertile, walkers, flag](eTile* tile) {
        eGameBoard* const board = v->board();
        if(!board || !tile || !tileAtXY(board, tile->x(), tile->y())) return;
        const bool ok = board->placeBuilding(tile->x(), tile->y(), tile->x(), tile->y(), creator,
                                             playerId, cityId, v->editorMode(), fertile, walkers,
                                             0);
        if(flag && ok) *flag = true;
    };
}
