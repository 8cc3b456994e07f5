#pragma once

#include <string>
#include <utility>
#include <vector>

class eBoardCity;
enum class eGodType;
enum class eHeroType;

// What a hero's requirement measures (0-31).
enum class eHeroRequirementKind : int {
    armor = 0,
    hopliteAndHorsemanBanners = 1,
    sanctuary = 2,
    contentment = 3,
    wine = 4,
    hallCulture = 5,
    gamesOrTrack = 6,
    athleticsOrDrama = 7,
    armyStrength = 8,
    horsemanBanners = 9,
    horses = 10,
    food = 11,
    satisfaction = 12,
    hygiene = 13,
    eliteHouses = 14,
    oliveOil = 15,
    firstGodSanctuary = 16,
    secondGodSanctuary = 17,
    drachmas = 18,
    fleece = 19,
    sculptures = 20,
    palaceNearby = 21,
    appeal = 22,
    walledIn = 23,
    marble = 24,
    artemisSanctuary = 25,
    stadiumOrMuseum = 26,
    meat = 27,
    wood = 28,
    banners = 29,
    taxesPaid = 30,
    bronzeOrOrichalc = 31
};

// One condition a city must meet before a hero comes to its hall; met
// once the last measured value reaches the required one. Not saved: the
// hall rebuilds and measures its list.
struct eHeroRequirement {
    eHeroRequirementKind kind = eHeroRequirementKind::armor;
    int required = 0;
    int current = 0;

    bool met() const { return current >= required; }
};

// The hero's requirements in list order, each measured 0; empty for a
// value outside 0-7.
std::vector<eHeroRequirement> heroRequirements(eHeroType hero);

// Athena when the city may build her sanctuary (availability 1) or has it
// among its buildings, else Hephaestus. Hephaestus without a city.
eGodType heroSanctuaryGod(const eBoardCity* city);
// The first two of Athena, Hermes, Hades and Tesk whose sanctuary the city
// may build or has; one alone is given twice; none gives Athena and
// Hermes.
std::pair<eGodType, eGodType> heroGodPair(const eBoardCity* city);

// The line the hall's panel shows for a requirement, and the line telling
// how far the city has come; both empty for a kind above 31. The city
// (may be null) chooses the Atlantean wording and the gods.
std::string requirementText(const eHeroRequirement& r, const eBoardCity* city);
std::string requirementStatusText(const eHeroRequirement& r, const eBoardCity* city);
