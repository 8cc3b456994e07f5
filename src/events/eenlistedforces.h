#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/ecityid.h"

class eSoldierBanner;
class eWorldCity;
enum class eHeroType;

// An army sent off the board: soldier banners, heroes with the board city
// of their hall, allied world cities and possibly the god of war.
class eEnlistedForces {
public:
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
    std::vector<std::pair<eCityId, eHeroType>> heroes;
    std::vector<std::shared_ptr<eWorldCity>> allies;
    bool aresGoes = false;
    eCityId aresCity = -1;

    // Appends the other's banners, heroes and allies; takes its god of war
    // when this record has none.
    void add(const eEnlistedForces& other);
    // Copies every list, the flag and the city of the other record.
    void assign(const eEnlistedForces& other) { *this = other; }
    bool empty() const { return banners.empty() && heroes.empty() && allies.empty() && !aresGoes; }
};

// An aid army of a world city staying in a board city.
struct eMilitaryAid {
    std::shared_ptr<eWorldCity> city;
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
};
