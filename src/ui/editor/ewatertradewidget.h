#pragma once

#include <functional>
#include <vector>

#include "board/ecityid.h"
#include "ui/ebuttonslist.h"

class eWorldBoard;

// The list of a world city's partners in trade by sea, filled by
// fillCityButtonsList; its owner sizes it.
class eWaterTradeWidget : public eScrollButtonsList {
public:
    using eScrollButtonsList::eScrollButtonsList;
};

// Fills a list with the cities getter returns, one row per city by name
// (rows take no press). Its add button offers the world's cities not yet
// listed and hands the choice to add; a row's remove button hands the city
// of that row to remove. getter, add and remove must be set.
void fillCityButtonsList(eScrollButtonsList* list,
                         const std::function<std::vector<eCityId>()>& getter,
                         const std::function<void(eCityId)>& add,
                         const std::function<void(eCityId)>& remove, eWorldBoard* board);
