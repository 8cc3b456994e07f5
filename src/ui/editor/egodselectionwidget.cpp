/*
 * Adapts the general selection dialog to gods by turning them into list indices on the way in and
 * indices back into gods on the way out. The casts hold only while godTypesAndNames lists the gods
 * in the order of their numbers.
 */
#include "ui/editor/egodselectionwidget.h"

void eGodSelectionWidget::initialize(
        const std::function<void(const std::vector<eGodType>&)>& action,
        const std::vector<eGodType>& gods) {
    std::vector<eGodType> values;
    std::vector<std::string> texts;
    godTypesAndNames(values, texts);
    std::vector<int> selection;
    for(const eGodType g : gods) selection.push_back(static_cast<int>(g));
    eMultipleSelectionWidget::initialize(
            texts,
            [action](const std::vector<int>& indices) {
                std::vector<eGodType> chosen;
                for(const int i : indices) chosen.push_back(static_cast<eGodType>(i));
                // The base dialog always receives a filled function, this lambda, so an empty
                // action has to be caught here.
                if(action) action(chosen);
            },
            selection);
}
