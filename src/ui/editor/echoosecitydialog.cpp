#include "ui/editor/echoosecitydialog.h"

#include <string>
#include <vector>

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"

eChooseCityDialog::eChooseCityDialog(eMainWindow* window) : eChooseButton(window) { setType(0); }

void eChooseCityDialog::initialize(eWorldBoard* world, const eChosen& chosen, bool withIds) {
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<eWorldCity>> cities;
    if(world) {
        for(const auto& city : world->cities()) {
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
