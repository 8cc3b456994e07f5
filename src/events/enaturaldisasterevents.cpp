/*
 * Runs five disasters that strike a city: earthquake, tidal wave, lava flow, sinking land and
 * landslide. A trigger settles the place or the size first, starts the disaster on the board, then
 * tells the owner of the city. Where a disaster needs a marker and none qualifies, it ends without
 * effect or message. Lava, landslides and permanent waves then take their marker off the map, so
 * it serves once. Each read mirrors the field order of its write, because the values follow one
 * another in the stream.
 */
#include "events/enaturaldisasterevents.h"

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "characters/gods/egodtype.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"

namespace {
// The gods 0-13.
constexpr int sLastGod = 13;

// The message of a disaster to the owner of the city: the plain code, or
// the next one, which names the god, when the reason is set.
void sendDisasterMessage(const eGameEvent& e, eEvent code, bool reason, int god, eTile* tile) {
    // The event data is addressed by city here, and the god is filled in even when the plain code
    // is sent.
    eEventData ed(1, e.cityId());
    ed.tile = tile;
    ed.god = static_cast<eGodType>(god);
    // Relies on eEvent placing the code that names the god directly after the plain one: with a
    // reason, earthquake is sent as earthquake + 1.
    const eEvent c = reason ? static_cast<eEvent>(static_cast<int>(code) + 1) : code;
    sendEventMessage(e.board(), c, ed);
}

// The point value's choice and its tile; null when no marker of the range
// passed the zone test (the choice is then 0, which is never used).
eTile* chosenPointTile(ePointEventValue& point) {
    // A new choice is made on each trigger; pointId() keeps it, so a later removePoint takes away
    // the very marker that was used here.
    point.choose();
    if(point.pointId() <= 0) return nullptr;
    return point.pointTile(point.pointId());
}

// Takes the marker of the kind with the id off its tile: the disaster used
// it up.
void removePoint(eGameBoard* board, eCityId cityId, int kind, int id) {
    // A marker that is gone, or one without a tile, leaves nothing to remove.
    eBanner* const b = board->bannerOfKind(cityId, kind, id);
    if(b && b->tile()) b->tile()->removeBanner(b);
}

// Shared by the four events with a god; readGod takes the two values back in this order.
void writeGod(eWriteStream& dst, const eGodEventValue& god, const eGodReasonEventValue& r) {
    dst.writeInt(god.god());
    dst.writeBool(r.reason());
}

void readGod(eReadStream& src, eGodEventValue& god, eGodReasonEventValue& r) {
    int g = 0;
    // The range is checked because the number is later cast to eGodType for the message.
    readEventInt(src, g, 0, sLastGod, "disaster god");
    god.setGod(g);
    bool reason = false;
    src.readBool(reason);
    r.setReason(reason);
}
}

eEarthquakeEvent::eEarthquakeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eCountEventValue(8, 16, 16), eGodEventValue(13) {}

// The size is drawn even when no point was found, but the quake and its message need the tile. The
// marker stays on the map, so a repeat may strike the same point again.
void eEarthquakeEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eTile* const t = chosenPointTile(*this);
    eCountEventValue::choose();
    if(!t) return;
    b->startEarthquake(t, count());
    sendDisasterMessage(*this, eEvent::earthquake, reason(), god(), t);
}

std::string eEarthquakeEvent::longName() const { return languageText("earthquake_long_name"); }

void eEarthquakeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    eCountEventValue::write(dst);
    writeGod(dst, *this, *this);
}

// The count check follows the count's own read, since it examines the values just loaded.
void eEarthquakeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    eCountEventValue::read(src);
    checkEventCounts(src, *this, "earthquake");
    readGod(src, *this, *this);
}

eTidalWaveEvent::eTidalWaveEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eGodEventValue(13) {
    // Earthquakes, waves and lava share marker kind 6; this test narrows the choice to markers on
    // tiles of a wave zone. It is set in the constructor so that it holds before any trigger.
    setPointPredicate([](eTile* t) { return t->tidalWaveZone(); });
}

// Only a permanent wave uses up its marker; after a passing one the same point can be chosen
// again.
void eTidalWaveEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eTile* const t = chosenPointTile(*this);
    if(!t) return;
    b->startTidalWave(t, mPermanent);
    sendDisasterMessage(*this, eEvent::tidalWave, reason(), god(), t);
    // Flooded for good, the point cannot start another wave.
    if(mPermanent) removePoint(b, cityId(), pointKind(), pointId());
}

std::string eTidalWaveEvent::longName() const { return gameText(48, 69); }

void eTidalWaveEvent::loadResources() {
    eGameEvent::loadResources();
    eGameTextures::loadWave();
}

void eTidalWaveEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    writeGod(dst, *this, *this);
    // The flag comes last, after the god and the reason, and read expects it there.
    dst.writeBool(mPermanent);
}

void eTidalWaveEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    readGod(src, *this, *this);
    src.readBool(mPermanent);
}

eLavaEvent::eLavaEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(6, cityId, board),
      eGodEventValue(13) {
    // Of the shared kind 6 markers, only those in a lava zone can be chosen.
    setPointPredicate([](eTile* t) { return t->lavaZone(); });
}

// Unlike a wave, a lava flow takes its marker away every time. The removal comes last and uses the
// id chosen at the start of this call.
void eLavaEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eTile* const t = chosenPointTile(*this);
    if(!t) return;
    b->startLavaFlow(t);
    sendDisasterMessage(*this, eEvent::lavaFlow, reason(), god(), t);
    removePoint(b, cityId(), pointKind(), pointId());
}

std::string eLavaEvent::longName() const { return gameText(48, 68); }

void eLavaEvent::loadResources() {
    eGameEvent::loadResources();
    eGameTextures::loadLava();
}

void eLavaEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    writeGod(dst, *this, *this);
}

void eLavaEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    readGod(src, *this, *this);
}

eSinkLandEvent::eSinkLandEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16),
      eGodEventValue(13) {}

// No marker is involved: the board gets the city and the drawn count, and the message goes out
// without a tile. The count must be drawn before sinkLand uses it.
void eSinkLandEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eCountEventValue::choose();
    b->sinkLand(cityId(), count());
    sendDisasterMessage(*this, eEvent::sinkLand, reason(), god(), nullptr);
}

std::string eSinkLandEvent::longName() const { return gameText(156, 28); }

void eSinkLandEvent::loadResources() {
    eGameEvent::loadResources();
    // Sinking land uses the same textures as the tidal wave.
    eGameTextures::loadWave();
}

void eSinkLandEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eCountEventValue::write(dst);
    writeGod(dst, *this, *this);
}

void eSinkLandEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    eCountEventValue::read(src);
    checkEventCounts(src, *this, "sink land");
    readGod(src, *this, *this);
}

// Landslides have their own marker kind, 13, apart from the kind 6 of the other disasters, and
// still test the zone of the tile.
eLandSlideEvent::eLandSlideEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(13, cityId, board) {
    setPointPredicate([](eTile* t) { return t->landSlideZone(); });
}

// With no god or reason to report, the message is sent directly with the plain code instead of
// through sendDisasterMessage. The marker is removed each time.
void eLandSlideEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eTile* const t = chosenPointTile(*this);
    if(!t) return;
    b->startLandSlide(t);
    eEventData ed(1, cityId());
    ed.tile = t;
    sendEventMessage(b, eEvent::landSlide, ed);
    removePoint(b, cityId(), pointKind(), pointId());
}

std::string eLandSlideEvent::longName() const { return gameText(156, 5); }

void eLandSlideEvent::loadResources() {
    eGameEvent::loadResources();
    eGameTextures::loadDust();
}

// Only the point follows the base, as this event has neither count nor god.
void eLandSlideEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
}

void eLandSlideEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
}
