#pragma once

#include <vector>

#include "ui/eframedwidget.h"

class eCampaign;
class eEpisode;
class eWorldBoard;

// The settings of one episode that are not painted on the map, one framed
// entry button each: for every city of the episode's board its gods,
// events, available buildings, pyramids and sanctuary limit, and the
// episode's goals; for the campaign's first parent-city episode also the
// campaign's start date, starting funds and prices. Every dialog is as
// large as the menu, shown centred over the current screen, and writes
// each change at once into the campaign or the episode.
class eEditorSettingsMenu : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // Builds the entries for the size the owner gave, growing taller when
    // they would not fit with half a padding around each (the dialogs keep
    // the size given). The objects are not owned and must outlive the
    // menu's dialogs.
    void initialize(bool firstParent, eCampaign* campaign, eEpisode* episode,
                    eWorldBoard* worldBoard);

    // The production and elite-housing types the available-buildings
    // dialog offers, in its order.
    static const std::vector<int>& offeredBuildingTypes();
};
