#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/ecityid.h"

class eGameBoard;
class eReadStream;
class eWriteStream;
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

    // Each owner's share: banners by their owner city, heroes by their
    // city, Ares to the city that sends him, and every ally to the entry of
    // the smallest owner id.
    std::map<eCityId, eEnlistedForces> splitByOwner() const;
    // Takes the fraction (0 to 1) of every banner's soldiers, each one
    // lost at the cost of its home, and weakens the allies.
    void applyCasualties(double fraction);

    // Banners' numbers (of the banners a board save holds), heroes (city
    // id, hero type), allies' numbers, the flag and Ares's city. Reading
    // replaces the lists; references are resolved once the whole input is
    // read (banners that are not found are left out, allies kept as empty
    // pointers), so the record must stay where it is until then. A hero
    // type outside 0-7 fails the stream.
    void read(eGameBoard* board, eReadStream& src);
    void write(eWriteStream& dst) const;
};

// The military weight of the forces: banner counts (horsemen times
// "army_strength_horseman_mult_d"), a third of each ally's army strength,
// 8 for each hero and 8 for Ares, rounded half away from zero.
int forcesStrength(const eEnlistedForces& forces);

// An aid army of a world city staying in a board city.
struct eMilitaryAid {
    std::shared_ptr<eWorldCity> city;
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
};
