#include "events/enaturaldisasterevents.h"

#include "board/etile.h"
#include "text/egametexts.h"

eEarthquakeEvent::eEarthquakeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eCountEventValue(8, 16, 16), eGodEventValue(13) {}

void eEarthquakeEvent::trigger() {
    // The earthquake at the chosen point and its message. // not yet available: wire in here
}

std::string eEarthquakeEvent::longName() const { return languageText("earthquake_long_name"); }

eTidalWaveEvent::eTidalWaveEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eGodEventValue(13) {
    setPointPredicate([](eTile* t) { return t->tidalWaveZone(); });
}

void eTidalWaveEvent::trigger() {
    // The wave at the chosen point and its message. // not yet available: wire in here
}

std::string eTidalWaveEvent::longName() const { return gameText(48, 69); }

eLavaEvent::eLavaEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eGodEventValue(13) {
    setPointPredicate([](eTile* t) { return t->lavaZone(); });
}

void eLavaEvent::trigger() {
    // The lava at the chosen point and its message. // not yet available: wire in here
}

std::string eLavaEvent::longName() const { return gameText(48, 68); }

eSinkLandEvent::eSinkLandEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16),
      eGodEventValue(13) {}

void eSinkLandEvent::trigger() {
    // The sinking land and its message. // not yet available: wire in here
}

std::string eSinkLandEvent::longName() const { return gameText(156, 28); }

eLandSlideEvent::eLandSlideEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(13, cityId, board) {
    setPointPredicate([](eTile* t) { return t->landSlideZone(); });
}

void eLandSlideEvent::trigger() {
    // The landslide at the chosen point and its message. // not yet available: wire in here
}

std::string eLandSlideEvent::longName() const { return gameText(156, 5); }
