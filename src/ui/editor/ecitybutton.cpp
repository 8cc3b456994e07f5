/*
 * Keeps a button's label and the city it holds in step. Set-up starts at none and sizes the button
 * by the accepted cities; a click opens a city dialog with the same filter and text form, and the
 * choice passes through setCity before the caller's action runs.
 */
#include "ui/editor/ecitybutton.h"

#include <vector>

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"

void eCityButton::initialize(eWorldBoard* world, const eAction& cityAction, bool withIds) {
    mWithIds = withIds;
    disableUnderline();
    setPressAction([this, world, cityAction]() { openChooser(world, cityAction); });
    setCity(nullptr);
    std::vector<std::string> texts;
    if(world) {
        for(const auto& c : world->cities()) {
            if(c && (!mFilter || mFilter(c))) texts.push_back(cityText(*c));
        }
    }
    // With no accepted city there is nothing to measure, so the button fits the "none" text set
    // above.
    if(texts.empty()) fitContent();
    else fitLargestText(texts);
}

std::string eCityButton::cityText(const eWorldCity& city) const {
    return mWithIds ? city.nameWithId() : city.name();
}

void eCityButton::setCity(const std::shared_ptr<eWorldCity>& city) {
    setText(city ? cityText(*city) : languageText("none"));
    mCity = city;
}

void eCityButton::openChooser(eWorldBoard* world, const eAction& cityAction) {
    auto* const dialog = new eChooseCityDialog(window());
    // Read at each click, so a filter changed after initialize alters the choice but not the
    // button's size.
    dialog->setFilter(mFilter);
    dialog->initialize(world, [this, cityAction](const std::shared_ptr<eWorldCity>& c) {
        setCity(c);
        if(cityAction) cityAction(c);
    }, mWithIds);
    showCentredDialog(window(), dialog);
}
