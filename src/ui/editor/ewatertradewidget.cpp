#include "ui/editor/ewatertradewidget.h"

#include <memory>

#include "campaign/eworldboard.h"
#include "ui/editor/echoosecitydialog.h"

void fillCityButtonsList(eScrollButtonsList* list,
                         const std::function<std::vector<eCityId>()>& getter,
                         const std::function<void(eCityId)>& add,
                         const std::function<void(eCityId)>& remove, eWorldBoard* board) {
    if(!list) return;
    list->initialize();
    // The ids in row order. A city added through the list gets the last
    // row, wherever the owner's order puts it, so a removed row is looked
    // up here rather than at the same index of getter's list.
    auto shown = std::make_shared<std::vector<eCityId>>(getter());
    for(const eCityId id : *shown) {
        list->list()->addButton(board ? board->cityName(id) : std::string());
        list->updateHeights();
    }
    list->setAddAction([list, getter, add, board, shown]() {
        chooseCityForButtonsList(list, getter, [add, shown](eCityId id) {
            add(id);
            shown->push_back(id);
        }, board);
    });
    list->setButtonRemoveAction([remove, shown](int row) {
        if(row < 0 || row >= static_cast<int>(shown->size())) return;
        const eCityId id = (*shown)[static_cast<size_t>(row)];
        shown->erase(shown->begin() + row);
        remove(id);
    });
}
