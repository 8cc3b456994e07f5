#include "import/epakworld.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "import/epakconversions.h"
#include "import/qfile.h"
#include "text/egametexts.h"

namespace {
// Bounds-checked reads from one decoded table.
class ePakTable {
public:
    explicit ePakTable(const std::vector<uint8_t>& bytes) : mBytes(bytes) {}

    // The bytes at..at + n - 1 lie in the table.
    bool holds(size_t at, size_t n) const { return at <= mBytes.size() && n <= mBytes.size() - at; }
    uint8_t u8(size_t at) const { return holds(at, 1) ? mBytes[at] : 0; }
    uint16_t u16(size_t at) const {
        return holds(at, 2) ? static_cast<uint16_t>(mBytes[at] | (mBytes[at + 1] << 8)) : 0;
    }
    // At most 33 characters up to a 0 byte or the table's end.
    std::string text(size_t at) const {
        std::string s;
        for(size_t i = at; i < mBytes.size() && s.size() < 33 && mBytes[i] != 0; i++) {
            s.push_back(static_cast<char>(mBytes[i]));
        }
        return s;
    }
    // An inline text (id 255) or the game text of the group.
    std::string textOrGameText(size_t idAt, size_t inlineAt, int group) const {
        const int id = u8(idAt);
        return id == 255 ? text(inlineAt) : gameText(group, id);
    }

private:
    const std::vector<uint8_t>& mBytes;
};

// The layout of the record and detail tables.
struct ePakWorldLayout {
    explicit ePakWorldLayout(bool expansion)
        : recordSize(expansion ? 72 : 40), detailSize(expansion ? 572 : 476),
          attitude(expansion ? 356 : 340), active(expansion ? 368 : 352),
          hidden(expansion ? 372 : 356) {}

    const size_t recordSize;
    const size_t detailSize;
    const size_t attitude;
    const size_t active;
    // The last fixed byte of a detail.
    const size_t hidden;
};

constexpr int kMaxRecords = 99;
// The last byte of a record that is read (a label's text id).
constexpr size_t kRecordFixedBytes = 25;

// One goods list of a detail: four goods bytes from at, each limit at 96 +
// the goods byte.
void readGoods(const ePakTable& detail, size_t base, size_t at, bool expansion,
               std::vector<eResourceTrade>& list) {
    for(size_t k = 0; k < 4; k++) {
        const int goods = detail.u8(base + at + k);
        if(goods == 0) continue;
        const eResourceType type = pakResourceType(goods, expansion);
        if(type == eResourceType::none) continue;
        eResourceTrade trade;
        trade.type = type;
        trade.max = detail.u8(base + 96 + goods);
        list.push_back(trade);
    }
}

// The city of record i (its detail i), made with id n; null when its
// detail does not fit in the table.
std::shared_ptr<eWorldCity> readCity(const ePakTable& records, size_t recordAt,
                                     const ePakTable& details, size_t i, int n,
                                     const ePakWorldLayout& layout, bool expansion,
                                     bool atlantean) {
    const size_t d = i * layout.detailSize;
    if(!details.holds(d, layout.hidden + 1)) return nullptr;
    const double x = records.u16(recordAt + 4) / 838.0;
    const double y = records.u16(recordAt + 6) / 738.0;
    const eWorldCityType type = pakCityType(details.u8(d + 2));
    const std::string name = details.textOrGameText(d + 3, d + 505, 21);
    const std::string leader = details.textOrGameText(d + 208, d + 537, 139);
    const auto city = makeSelfRef<eWorldCity>(type, n, name, x, y);
    city->setNamePlace(pakNamePlace(records.u8(recordAt + 19)));
    city->setVisible(details.u8(d + layout.hidden) != 4);
    city->setMilitaryLevel(std::clamp<int>(details.u8(d + 220), 1, 6));
    // The saved world keeps economic levels 1-5.
    city->setEconomicLevel(std::clamp<int>(details.u8(d + 216), 1, 5));
    city->setAttitude(details.u8(d + layout.attitude), 0);
    city->setDemand(eResourceType::drachmas, details.u16(d + 228));
    city->setTribute(pakResourceType(details.u8(d + 236), expansion), details.u16(d + 232));
    city->setInactive(details.u8(d + layout.active) == 0 ? 1 : 0);
    city->setLeaderName(leader);
    switch(type) {
    case eWorldCityType::foreignCity:
        city->setNationality(pakNationality(details.u8(d + 204)));
        city->setRelationship(pakRelationship(details.u8(d + 212)));
        break;
    case eWorldCityType::distantCity:
        city->setDirection(pakDirection(details.u8(d + 204)));
        break;
    case eWorldCityType::parentCity:
    case eWorldCityType::colony:
        city->setNationality(static_cast<int>(atlantean ? eNationality::atlantean
                                                        : eNationality::greek));
        break;
    default:
        break;
    }
    if(static_cast<int>(type) <= static_cast<int>(eWorldCityType::distantCity)) {
        readGoods(details, d, 188, expansion, city->buys());
        readGoods(details, d, 196, expansion, city->sells());
    }
    return city;
}
}

int readPakPrices(QFile& reader, eCampaign* campaign, bool expansion) {
    const int count = expansion ? 21 : 18;
    const int unused = expansion ? 15 : 14;
    for(int b = 1; b <= count; b++) {
        const int32_t price = reader.readI32();
        if(b == unused) continue;
        const eResourceType type = pakResourceType(b, expansion);
        const std::string name = eResourceType::name(type);
        if(price < 0) {
            // A saved campaign keeps prices of 0 or more.
            std::printf("Invalid price %i of %s\n", price, name.c_str());
            continue;
        }
        if(campaign) campaign->prices[type] = price;
        std::printf("%s: %i\n", name.c_str(), price);
    }
    std::printf("\n");
    return count;
}

void readPakWorld(const ePakWorldTables& tables, eWorldBoard& world, bool atlantean) {
    const bool expansion = tables.expansion();
    const ePakWorldLayout layout(expansion);
    const ePakTable records(tables.records);
    const ePakTable details(tables.details);
    std::vector<std::shared_ptr<eWorldCity>> made;
    for(size_t i = 0; i < kMaxRecords; i++) {
        const size_t r = i * layout.recordSize;
        if(!records.holds(r, kRecordFixedBytes)) break;
        const int kind = records.u8(r);
        if(kind == 0) break;
        if(kind == 2) {
            const double x = records.u16(r + 4) / 838.0;
            const double y = records.u16(r + 6) / 738.0;
            const int textId = records.u8(r + 24);
            const std::string text = textId == 255 ? records.text(r + 40) : gameText(196, textId);
            world.addLabel(text, textId, x, y);
            continue;
        }
        const int n = static_cast<int>(made.size());
        const auto city = readCity(records, r, details, i, n, layout, expansion, atlantean);
        if(!city) continue;
        const bool own = city->isParentCity() || city->isColony();
        const int playerId = own ? 0 : n + 1;
        // The city's id is its place in the world's list.
        city->setCityId(static_cast<eCityId>(world.cities().size()));
        world.addCity(city);
        world.setCityPlayer(city->cityId(), playerId);
        world.setPlayerTeam(playerId, city->isRival() ? 1 : 0);
        made.push_back(city);
    }
    // One route record for each pair G < F, in the order F then G.
    const ePakTable routes(tables.routes);
    size_t k = 0;
    for(size_t f = 0; f < made.size(); f++) {
        for(size_t g = 0; g < f; g++, k++) {
            const size_t at = 644 + 324 * k;
            if(!routes.holds(at, 1) || routes.u8(at) != 2) continue;
            made[g]->setTrade(true, made[f]->cityId());
            made[f]->setTrade(true, made[g]->cityId());
        }
    }
}
