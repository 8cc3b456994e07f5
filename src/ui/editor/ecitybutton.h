#pragma once

#include <memory>
#include <string>

#include "ui/editor/echoosecitydialog.h"
#include "ui/eframedbutton.h"

class eWorldBoard;
class eWorldCity;

// A framed button showing one world city (or "none") that opens a choice of
// the world's cities to change it. Its size is fixed at initialize, by the
// longest text of the cities its filter accepts.
class eCityButton : public eFramedButton {
public:
    using eFilter = eChooseCityDialog::eFilter;
    using eAction = eChooseCityDialog::eChosen;

    explicit eCityButton(eMainWindow* window) : eFramedButton(window) {}

    // Limits the cities the button sizes itself by and offers; set before
    // initialize.
    void setFilter(const eFilter& filter) { mFilter = filter; }
    // Shows none and sizes the button; a click opens the choice of world's
    // cities, and a choice shows the city and then calls cityAction (may be
    // empty), also for the city already shown.
    void initialize(eWorldBoard* world, const eAction& cityAction, bool withIds);
    // Shows the city (none for an empty pointer) without calling the
    // action; the size stays.
    void setCity(const std::shared_ptr<eWorldCity>& city);

    const std::shared_ptr<eWorldCity>& city() const { return mCity; }
    bool withIds() const { return mWithIds; }

private:
    void openChooser(eWorldBoard* world, const eAction& cityAction);
    std::string cityText(const eWorldCity& city) const;

    bool mWithIds = false;
    std::shared_ptr<eWorldCity> mCity;
    eFilter mFilter;
};
