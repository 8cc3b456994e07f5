/*
 * Turns the cities of a world into a popup of buttons, and uses that popup to extend a list of
 * city names. The dialog gathers texts and cities in step, so the index of a pressed button finds
 * its city. The list helper reads the listed ids once, before the dialog is filled; a choice then
 * goes to the owner's add call first and gets its row afterwards.
 */
#include "ui/editor/echoosecitydialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/ebuttonslist.h"
#include "ui/ecentreddialog.h"

eChooseCityDialog::eChooseCityDialog(eMainWindow* window) : eChooseButton(window) { setType(0); }

void eChooseCityDialog::initialize(eWorldBoard* world, const eChosen& chosen, bool withIds) {
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<eWorldCity>> cities;
    if(world) {
        for(const auto& city : world->cities()) {
            // Skipping a city here skips it in both vectors: with the second of three cities
            // filtered out, button 1 stands for the third.
            if(!city || (mFilter && !mFilter(city))) continue;
            texts.push_back(withIds ? city->nameWithId() : city->name());
            cities.push_back(city);
        }
    }
    if(texts.empty()) return;
    eChooseButton::initialize(
        8, texts,
        [chosen, cities](int index) {
            if(chosen && index >= 0 && index < static_cast<int>(cities.size())) {
                chosen(cities[static_cast<size_t>(index)]);
            }
        },
        false);
}

void chooseCityForButtonsList(eScrollButtonsList* list,
                              const std::function<std::vector<eCityId>()>& getter,
                              const std::function<void(eCityId)>& add, eWorldBoard* world) {
    if(!list) return;
    auto* const dialog = new eChooseCityDialog(list->window());
    const std::vector<eCityId> listed = getter ? getter() : std::vector<eCityId>{};
    dialog->setFilter([listed](const std::shared_ptr<eWorldCity>& c) {
        return std::find(listed.begin(), listed.end(), c->cityId()) == listed.end();
    });
    dialog->initialize(world, [list, add](const std::shared_ptr<eWorldCity>& c) {
        if(!c) return;
        if(add) add(c->cityId());
        if(list->list()) list->list()->addButton(c->name());
        list->updateHeights();
    }, false);
    showCentredDialog(list->window(), dialog);
}
