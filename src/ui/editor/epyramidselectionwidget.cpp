/*
 * Fills and wires the list of pyramids, whose records belong to the owner and are reached through
 * getter, add and remove. Rows carry no record of their own: a press or removal looks the record
 * up by row number at that moment. This works only while getter returns the pyramids in the order
 * of the rows. Changes made in an editor go to changed, while adding and removing are told through
 * add and remove alone.
 */
#include "ui/editor/epyramidselectionwidget.h"

#include "buildings/pyramids/epyramid.h"
#include "ui/editor/echoicebutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/epyramidwidget.h"

namespace {
void openPyramidEditor(eScrollButtonsList* list, const std::shared_ptr<ePyramidSettings>& settings,
                       const std::function<void()>& changed) {
    auto* const editor = new ePyramidWidget(list->window());
    // The size has to be set before initialize, which centres the editor's contents within it.
    editor->resize(2 * list->width() / 3, 2 * list->height() / 3);
    editor->initialize(settings, changed);
    showCentredDialog(list->window(), editor);
}

// The pyramid of row in getter's current list; null past its end.
std::shared_ptr<ePyramidSettings> pyramidOfRow(const ePyramidsGetter& getter, int row) {
    // Asks getter anew each time, because a list fetched when the rows were built would be out of
    // date after an addition or removal.
    const auto pyramids = getter();
    if(row < 0 || row >= static_cast<int>(pyramids.size())) return nullptr;
    return pyramids[static_cast<size_t>(row)];
}
} // namespace

void fillPyramidButtonsList(eScrollButtonsList* list, const ePyramidsGetter& getter,
                            const ePyramidAction& add, const ePyramidAction& remove,
                            const std::function<void()>& changed) {
    list->initialize();
    for(const auto& pyramid : getter()) {
        list->list()->addButton(buildingTypeName(static_cast<eBuildingType>(pyramid->type)));
        list->updateHeights();
    }
    list->setButtonPressAction([list, getter, changed](int row) {
        if(const auto pyramid = pyramidOfRow(getter, row)) {
            openPyramidEditor(list, pyramid, changed);
        }
    });
    list->setAddAction([list, add, changed]() {
        std::vector<eBuildingType> types;
        std::vector<std::string> names;
        pyramidTypesAndNames(types, names, false);
        // The types and names are copied into the action, since the local vectors may be gone by
        // the time a choice is made.
        openChooser(list->window(), 8, names, [list, add, changed, types, names](int i) {
            if(i < 0 || i >= static_cast<int>(types.size())) return;
            const eBuildingType type = types[static_cast<size_t>(i)];
            auto pyramid = std::make_shared<ePyramidSettings>();
            pyramid->type = static_cast<int>(type);
            const int levels = pyramidClass(type);
            // pyramidClass gives the number of levels, and odd levels become black: four levels
            // give white, black, white, black.
            for(int k = 0; k < levels; k++) pyramid->levels.push_back(k % 2 == 1);
            // The owner and the editor share this one record, so edits made after add still reach
            // whatever pointer the owner kept.
            if(add) add(pyramid);
            openPyramidEditor(list, pyramid, changed);
            // The row goes to the end, so add must put the record last in getter's list for the
            // two to match.
            list->list()->addButton(names[static_cast<size_t>(i)]);
            list->updateHeights();
        });
    });
    list->setButtonRemoveAction([getter, remove](int row) {
        if(const auto pyramid = pyramidOfRow(getter, row)) {
            if(remove) remove(pyramid);
        }
    });
}
