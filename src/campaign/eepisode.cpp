/*
 * Saves and loads episodes as a flat sequence of counted lists followed by two message ids.
 * Nothing in the stream names a field, so each read must take the values in exactly the order the
 * matching write put them. The derived episodes call the base first and append one value of their
 * own. Reading goes on only while the stream has not failed, and the texts are looked up at the
 * end from the loaded ids.
 */
#include "campaign/eepisode.h"

#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "text/egametexts.h"

namespace {
// A city id the world board knows (any id not below 0 without a world
// board or before its cities are read).
bool readCityId(eReadStream& src, const eWorldBoard* world, eCityId& id, const char* field) {
    // The id is assigned only after the range check, so a caller never sees a rejected one. With 5
    // known cities, 0 to 4 pass; with none known yet, the upper bound is INT32_MAX.
    int32_t v = 0;
    src.readInt(v);
    if(src.failed()) return false;
    const int64_t n = world ? static_cast<int64_t>(world->cities().size()) : 0;
    if(!src.checkRange(v, 0, n > 0 ? n - 1 : INT32_MAX, field)) return false;
    id = v;
    return true;
}
}

void eEpisode::write(eWriteStream& dst) const {
    dst.writeInt(static_cast<int>(drachmas.size()));
    for(const auto& [player, amount] : drachmas) {
        dst.writeInt(player);
        dst.writeInt(amount);
    }
    date.write(dst);
    dst.writeInt(static_cast<int>(friendlyGods.size()));
    for(const auto& [city, gods] : friendlyGods) {
        dst.writeInt(city);
        dst.writeInt(static_cast<int>(gods.size()));
        for(const int g : gods) dst.writeInt(g);
    }
    dst.writeInt(static_cast<int>(events.size()));
    for(const auto& [city, list] : events) {
        dst.writeInt(city);
        // Null entries are skipped, so the count has to leave them out too; list.size() would make
        // the reader expect events that were never written.
        int n = 0;
        for(const auto& e : list) n += e ? 1 : 0;
        dst.writeInt(n);
        for(const auto& e : list) {
            if(!e) continue;
            // The type goes ahead of the body because the reader needs it to create the right
            // event object before that object can read itself.
            dst.writeInt(e->type());
            e->write(dst);
        }
    }
    int goalCount = 0;
    for(const auto& g : goals) goalCount += g ? 1 : 0;
    dst.writeInt(goalCount);
    for(const auto& g : goals) {
        if(g) g->write(dst);
    }
    dst.writeInt(static_cast<int>(availableBuildings.size()));
    for(const auto& [city, available] : availableBuildings) {
        dst.writeInt(city);
        available.write(dst);
    }
    dst.writeInt(static_cast<int>(maxSanctuaries.size()));
    for(const auto& [city, limit] : maxSanctuaries) {
        dst.writeInt(city);
        dst.writeInt(limit);
    }
    dst.writeInt(introMessageId);
    dst.writeInt(completionMessageId);
}

void eEpisode::read(eReadStream& src) {
    // The 8 matches the two 32-bit values of an entry, player and amount. The later counts follow
    // the same pattern, such as 20 for the five values of a goal.
    int32_t n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t player = 0;
        src.readInt(player);
        // A player already in the map gets the amount replaced, while gods, events and goals below
        // are appended.
        src.readInt(drachmas[player]);
    }
    date.read(src);
    n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eCityId city = 0;
        if(!readCityId(src, worldBoard, city, "episode friendly gods city")) break;
        auto& gods = friendlyGods[city];
        const int32_t m = src.readCount(4);
        for(int32_t j = 0; j < m && !src.failed(); j++) {
            int32_t god = 0;
            src.readIntInRange(god, 0, 13, "episode friendly god");
            if(!src.failed()) gods.push_back(god);
        }
    }
    n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eCityId city = 0;
        if(!readCityId(src, worldBoard, city, "episode events city")) break;
        auto& list = events[city];
        const int32_t m = src.readCount(4);
        for(int32_t j = 0; j < m && !src.failed(); j++) {
            int32_t type = 0;
            src.readInt(type);
            if(src.failed()) break;
            const auto e = createGameEvent(city, type, 0, board);
            if(!e) {
                // Without a length the rest cannot be read past the body.
                src.fail("episode event type " + std::to_string(type) + " unknown");
                break;
            }
            e->read(src);
            if(src.failed()) break;
            // Added only once its body is read completely, so a failed stream leaves no
            // half-filled event in the list.
            list.push_back(e);
        }
    }
    n = src.readCount(20);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto g = std::make_shared<eEpisodeGoal>();
        g->read(src);
        if(!src.failed()) goals.push_back(g);
    }
    n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eCityId city = 0;
        if(!readCityId(src, worldBoard, city, "episode available buildings city")) break;
        availableBuildings[city].read(src);
    }
    n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eCityId city = 0;
        if(!readCityId(src, worldBoard, city, "episode sanctuary limit city")) break;
        int32_t limit = 0;
        src.readIntInRange(limit, 0, INT32_MAX, "episode sanctuary limit");
        if(!src.failed()) maxSanctuaries[city] = limit;
    }
    // The ids are 16 bits wide in memory but were written as full ints, so they must be read at
    // that width to keep the stream aligned.
    src.readInt32AsU16(introMessageId);
    src.readInt32AsU16(completionMessageId);
    // Without both ids the title, introduction and completion keep whatever they held before.
    if(src.failed() || introMessageId == 0 || completionMessageId == 0) return;
    const eGameMessage& intro = gameMessage(introMessageId);
    title = intro.title;
    introduction = intro.content;
    // A virtual call, so the base read can hand over the subtitle: a colony episode stores it as
    // its selection text, other episodes ignore it.
    introMessageRead(intro.subtitle);
    completion = gameMessage(completionMessageId).content;
}

void eParentCityEpisode::write(eWriteStream& dst) const {
    eEpisode::write(dst);
    dst.writeInt(colonyFollows);
}

void eParentCityEpisode::read(eReadStream& src) {
    eEpisode::read(src);
    src.readIntInRange(colonyFollows, 0, 1, "episode colony follows");
}

void eColonyEpisode::write(eWriteStream& dst) const {
    eEpisode::write(dst);
    // -1 stands for no city, so the value is present in either case and the layout stays the same.
    dst.writeInt(worldCity ? worldCity->ioId() : -1);
}

void eColonyEpisode::read(eReadStream& src) {
    eEpisode::read(src);
    if(src.failed()) return;
    // Cleared first so that a city from an earlier read does not remain if the callback is not
    // run. The callback captures this, so the episode must still exist when it runs.
    worldCity.reset();
    src.readWorldCityRef(worldBoard, [this](const std::shared_ptr<eWorldCity>& c) {
        worldCity = c;
    });
}
