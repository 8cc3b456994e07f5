/*
 * Supplies one table of functions, each of which creates a building of a fixed class on whatever
 * board it is given. Callers pick an entry by its position, call it with a board and get a shared
 * pointer to the common base class, on which they can read or write a body. Most entries come from
 * a small template that passes the board first and then some stored arguments. Classes with
 * another argument order, null pointers or a factory of their own have a lambda written out
 * instead. The table is shared and constant, while each call makes a new building.
 */
#pragma once

#include <functional>
#include <vector>

#include "board/ereadstream.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/euniversity.h"
#include "buildings/eavenue.h"
#include "buildings/eemployingbuilding.h"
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
#include "buildings/production/ecorral.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efishery.h"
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
#include "buildings/production/eurchinquay.h"
#include "buildings/production/ewinery.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epatroltarget.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "characters/heroes/eherotype.h"
#include "fuzzboard.h"

// Makes an empty building of one class on the board, ready to read its
// body.
using eMaker = std::function<std::shared_ptr<eBuilding>(eGameBoard*)>;

// Turns a class and its remaining constructor arguments into a maker. T is named by the caller and
// the argument types are deduced, so fuzzMaker<eTriremeWharf>(2, 0) later constructs the wharf
// from the board, 2 and 0. It fits only classes whose constructor takes the board first.
template <typename T, typename... Args>
eMaker fuzzMaker(Args... args) {
    // The arguments are captured by value, since the maker is called long after fuzzMaker has
    // returned; references to its parameters would dangle by then.
    return [=](eGameBoard* b) -> std::shared_ptr<eBuilding> { return makeSelfRef<T>(b, args...); };
}

// Every class whose body a saved game holds, in a fixed order: the seed
// writer uses the same table.
inline const std::vector<eMaker>& fuzzBuildingMakers() {
    // Built once, on the first call. The position of an entry is its selector in the building
    // seeds, so inserting, removing or moving one shifts all that follow, and existing seeds would
    // then be read as other classes. Adding at the end keeps the earlier numbers valid.
    static const std::vector<eMaker> makers = {
        fuzzMaker<eSmallHouse>(0), fuzzMaker<eEliteHousing>(0), fuzzMaker<eRoad>(0), fuzzMaker<eAvenue>(0),
        fuzzMaker<eRuins>(0), fuzzMaker<ePlaceholder>(0), fuzzMaker<eFoodVendor>(0),
        fuzzMaker<eFleeceVendor>(0), fuzzMaker<eOilVendor>(0), fuzzMaker<eWineVendor>(0),
        fuzzMaker<eArmsVendor>(0), fuzzMaker<eHorseVendor>(0), fuzzMaker<eChariotVendor>(0),
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // The agoras take a number ahead of the board, which fuzzMaker cannot express; it is 0
            // for this one and 1 for the grand agora.
            return makeSelfRef<eCommonAgora>(0, b, 0);
        },
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            return makeSelfRef<eGrandAgora>(1, b, 0);
        },
        fuzzMaker<eHerosHall>(eHeroType::achilles, 0), fuzzMaker<eTower>(0), fuzzMaker<eWall>(0),
        fuzzMaker<eGatehouse>(false, 0), fuzzMaker<eTriremeWharf>(2, 0), fuzzMaker<eWheatFarm>(0),
        fuzzMaker<eCarrotFarm>(0), fuzzMaker<eOnionFarm>(0), fuzzMaker<eArmory>(0),
        fuzzMaker<eOlivePress>(0), fuzzMaker<eWinery>(0), fuzzMaker<eSculptureStudio>(0),
        fuzzMaker<eResourceBuilding>(1, 0), fuzzMaker<eBlackMarbleWorkshop>(0),
        fuzzMaker<eMasonryShop>(0), fuzzMaker<eRefinery>(0), fuzzMaker<eTimberMill>(0), fuzzMaker<eMint>(0),
        fuzzMaker<eFoundry>(0), fuzzMaker<ePalace>(false, 0), fuzzMaker<ePalaceTile>(0, 0),
        fuzzMaker<eHospital>(0), fuzzMaker<eMaintenanceOffice>(0), fuzzMaker<eTaxOffice>(0),
        fuzzMaker<eWatchpost>(0), fuzzMaker<eFountain>(0),
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // Both pointer arguments are null, so the patrol target starts without the objects
            // they would name, and whatever uses it must allow for that.
            return makeSelfRef<ePatrolTarget>(b, nullptr, nullptr,
                                              static_cast<eBuildingType>(8), 2, 2, 4, 0);
        },
        fuzzMaker<eGranary>(0), fuzzMaker<eWarehouse>(0),
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // The trade post likewise starts with a null pointer, followed by two zeros.
            return makeSelfRef<eTradePost>(b, nullptr, 0, 0);
        },
        fuzzMaker<eHippodromePiece>(0),
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            return makeSelfRef<eAnimalBuilding>(b, nullptr, eBuildingType::sheep, 0);
        },
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // Here too the number comes before the board, so the order differs from the entries
            // made by the template.
            return makeSelfRef<eCommemorative>(2, b, 0);
        },
        fuzzMaker<eTempleBuilding>(0),
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // The sanctuary comes from its own creation function, which receives the building type
            // and the size 4 by 4 before the board and whose result is handed on as the base
            // class.
            return createSanctuary(eBuildingType::sanctuaryAres, 4, 4, b, 0);
        },
        [](eGameBoard* b) -> std::shared_ptr<eBuilding> {
            // The pyramid takes the board first but needs its type and the size 4 by 4 as well;
            // the final 0 stands in the same last place as in the other entries.
            return makeSelfRef<ePyramid>(b, eBuildingType::pyramid1, 4, 4, 0);
        },
        fuzzMaker<eUniversity>(0), fuzzMaker<eGymnasium>(0), fuzzMaker<eStadium>(false, 0),
        fuzzMaker<eMuseum>(0), fuzzMaker<eArtisansGuild>(0), fuzzMaker<eFishery>(1, 0),
        fuzzMaker<eUrchinQuay>(2, 0), fuzzMaker<eHuntingLodge>(0), fuzzMaker<eGrowersLodge>(1, 0),
        fuzzMaker<eCorral>(0),
    };
    // The reference stays valid until the program ends, because the table is static, so callers
    // can keep it without copying the functions.
    return makers;
}
