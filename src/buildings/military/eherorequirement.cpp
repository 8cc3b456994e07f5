/*
 * Holds the fixed conditions of the eight heroes and turns each condition into two lines of text.
 * heroRequirements copies a hero's table row into a list whose current values start at 0; once the
 * caller has measured them, requirementText prints the goal and requirementStatusText the
 * progress. Both switch on the kind numbers used in the table, so a new kind needs a case in each.
 * The city is only read, to choose the gods and the Atlantean wording.
 */
#include "buildings/military/eherorequirement.h"

#include "board/eavailablebuildings.h"
#include "board/eboardcity.h"
#include "board/eresourcetype.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "text/egametexts.h"

namespace {
struct eRequirementEntry {
    // Number of an eHeroRequirementKind, or -1 for an unused slot.
    int kind;
    // The unit depends on the kind: 100 for kind 2 is a percentage, 3 for kind 1 a plain count,
    // and 5 for kind 3 a step on the scale in requirementStatusText.
    int required;
};

// The requirement lists by hero type 0-7, in list order; a kind of -1
// ends a list.
const eRequirementEntry sHeroRequirements[8][5] = {
        {{0, 32}, {1, 3}, {2, 100}, {3, 5}, {4, 16}},            // Achilles
        {{25, 100}, {26, 1}, {27, 32}, {28, 32}, {29, 8}},       // Atalanta
        {{10, 15}, {30, 4}, {18, 10000}, {31, 24}, {4, 24}},     // Bellerophon
        {{5, 3}, {6, 1}, {7, 3}, {8, 1500}, {4, 32}},            // Hercules
        {{9, 2}, {10, 8}, {11, 64}, {4, 16}, {-1, 0}},           // Jason
        {{12, 8}, {13, 10}, {14, 8}, {15, 32}, {4, 16}},         // Odysseus
        {{16, 100}, {17, 100}, {18, 3000}, {19, 16}, {20, 6}},   // Perseus
        {{21, 2}, {22, 4}, {23, 1}, {24, 32}, {4, 16}}};         // Theseus

const std::string& heroText(int group, int index) { return gameText(group, index); }

// The sanctuary of the god (type 96 + god) may be built (availability 1)
// or stands among the city's buildings.
bool requirementSanctuaryCounts(const eBoardCity* city, eGodType god) {
    if(!city) return false;
    const auto type = static_cast<eBuildingType>(96 + static_cast<int>(god));
    const int* const state = city->available().stateOf(type);
    // Any state other than 1 falls through to the count, so a sanctuary that already stands still
    // counts when no further one may be built.
    if(state && *state == 1) return true;
    return city->countBuildingsMatching(type) > 0;
}

bool requirementAtlantean(const eBoardCity* city) { return city && city->atlantean(); }

std::string requirementCount(int n, const std::string& text) {
    return std::to_string(n) + " " + text;
}

std::string requirementPercent(int v) { return std::to_string(v) + "% " + heroText(185, 18); }

// The mask may join several resource bits: kind 11 passes 0xff, eight bits at once, and gets one
// text for them together.
std::string requirementPlural(unsigned mask) {
    return eResourceType::namePlural(static_cast<eResourceType>(static_cast<int>(mask)));
}

std::string requirementName(unsigned mask) {
    return eResourceType::name(static_cast<eResourceType>(static_cast<int>(mask)));
}

// Text i of the group for v 0 to last (indices[v]), otherwise other.
const std::string& requirementByValue(int group, int v, std::initializer_list<int> indices,
                                      int other) {
    // The position in the list is the value itself: for kind 3 a value of 2 picks text 44, while 5
    // lies past the five entries and gets the fallback 41. Negative values get the fallback too.
    if(v >= 0 && v < static_cast<int>(indices.size())) {
        return heroText(group, *(indices.begin() + v));
    }
    return heroText(group, other);
}
}

std::vector<eHeroRequirement> heroRequirements(eHeroType hero) {
    const int h = static_cast<int>(hero);
    std::vector<eHeroRequirement> list;
    if(h < 0 || h > 7) return list;
    // Only Jason's row has the -1 end mark; the other rows fill all five slots and end with the
    // array. Every real entry requires at least 1, so a fresh list with current 0 is not yet met.
    for(const eRequirementEntry& e : sHeroRequirements[h]) {
        if(e.kind < 0) break;
        list.push_back({static_cast<eHeroRequirementKind>(e.kind), e.required, 0});
    }
    return list;
}

// The god is looked up on each call and not kept in the requirement, so the text can name another
// god once the city's sanctuaries change.
eGodType heroSanctuaryGod(const eBoardCity* city) {
    return requirementSanctuaryCounts(city, eGodType::athena) ? eGodType::athena
                                                               : eGodType::hephaestus;
}

std::pair<eGodType, eGodType> heroGodPair(const eBoardCity* city) {
    std::vector<eGodType> counted;
    // The order of this list settles which gods are picked when more than two count. With Hermes,
    // Hades and Tesk counting, the result is Hermes and Hades.
    for(const eGodType god : {eGodType::athena, eGodType::hermes, eGodType::hades,
                              eGodType::tesk}) {
        if(requirementSanctuaryCounts(city, god)) counted.push_back(god);
        if(counted.size() == 2) break;
    }
    if(counted.empty()) return {eGodType::athena, eGodType::hermes};
    // With one counted god, kinds 16 and 17 both name the same sanctuary.
    if(counted.size() == 1) return {counted[0], counted[0]};
    return {counted[0], counted[1]};
}

std::string requirementText(const eHeroRequirement& r, const eBoardCity* city) {
    const int n = r.required;
    const bool atl = requirementAtlantean(city);
    // The switch runs on the plain number, so a value outside the enum reaches the default and
    // gives an empty text.
    switch(static_cast<int>(r.kind)) {
    case 0: return requirementCount(n, heroText(98, 18));
    case 1:
        return requirementCount(n, (atl ? heroText(51, 87) : heroText(64, 12)) + " " +
                                           heroText(185, 17));
    case 2: return heroText(185, 47) + " " + godName(heroSanctuaryGod(city));
    case 3: return heroText(185, 48);
    case 4: return requirementCount(n, heroText(98, 21));
    case 5: return atl ? heroText(185, 116) : heroText(185, 49);
    case 6: return atl ? heroText(185, 117) : heroText(185, 50);
    case 7: return atl ? heroText(185, 120) : heroText(185, 51);
    case 8: return requirementCount(n, heroText(185, 52));
    case 9:
        return requirementCount(n, (atl ? heroText(51, 86) : heroText(64, 13)) + " " +
                                           heroText(185, 17));
    case 10: return requirementCount(n, requirementName(0x100000) + heroText(185, 31));
    case 11: return requirementCount(n, requirementPlural(0xff));
    case 12: return heroText(185, 54);
    case 13: return heroText(185, 55);
    case 14: return requirementCount(n, heroText(185, 35));
    case 15: return requirementCount(n, requirementPlural(0x800));
    case 16: return heroText(185, 47) + " " + godName(heroGodPair(city).first);
    case 17: return heroText(185, 47) + " " + godName(heroGodPair(city).second);
    case 18: return requirementCount(n, requirementPlural(0x800000));
    case 19: return requirementCount(n, requirementPlural(0x1000));
    case 20: return requirementCount(n, requirementPlural(0x20000));
    case 21: return heroText(185, 56);
    case 22: return heroText(185, 57);
    case 23: return heroText(185, 58);
    case 24: return requirementCount(n, requirementPlural(0x8000));
    case 25: return heroText(185, 47) + " " + godName(eGodType::artemis);
    case 26: return atl ? heroText(185, 129) : heroText(185, 126);
    case 27: return requirementCount(n, requirementPlural(0x4));
    case 28: return requirementCount(n, requirementPlural(0x2000));
    case 29: return requirementCount(n, heroText(138, 36) + " " + heroText(185, 17));
    case 30: return heroText(185, 124);
    // Only the resource differs for an Atlantean city; the required amount comes from the same
    // table entry.
    case 31: return requirementCount(n, requirementPlural(atl ? 0x40000 : 0x4000));
    default: return {};
    }
}

std::string requirementStatusText(const eHeroRequirement& r, const eBoardCity* city) {
    const int v = r.current;
    const bool atl = requirementAtlantean(city);
    switch(static_cast<int>(r.kind)) {
    case 0:
    case 4:
    case 11:
    case 15:
    case 19:
    case 20:
    case 24:
    case 27:
    case 28:
    // These kinds share one unit text, so a current value of 12 reads as "12 " followed by text
    // 185/16, whichever resource is measured.
    case 31: return requirementCount(v, heroText(185, 16));
    case 1:
    case 9:
    case 29: return requirementCount(v, heroText(185, 17));
    case 2:
    case 16:
    case 17:
    // The measured value is printed unchanged as a percentage; the table asks for 100 in all four
    // of these kinds.
    case 25: return requirementPercent(v);
    // The fallback text belongs to the top of the scale. Achilles needs 5 here, the first value
    // past the list, so text 41 appears just when the condition is met.
    case 3: return requirementByValue(66, v, {46, 45, 44, 43, 42}, 41);
    case 5:
    case 7: return requirementByValue(185, v, {19, 20, 21, 22}, 23);
    case 6:
        if(atl) return v > 0 ? heroText(185, 119) : heroText(185, 118);
        // The table requires 1 for this kind, so the test for a value above 0 agrees with met().
        return v > 0 ? heroText(185, 25) : heroText(185, 24);
    case 8: return requirementCount(v, heroText(185, 52));
    case 10: return requirementCount(v, requirementName(0x100000));
    case 12: return requirementByValue(61, v, {27, 28, 30, 32, 33, 34, 36, 37}, 38);
    // Values 0 to 9 take the ten listed texts; the required 10 is the first to get text 12.
    case 13: return requirementByValue(56, v, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12);
    case 14: return requirementCount(v, heroText(185, 35));
    case 18: return requirementCount(v, requirementName(0x800000));
    case 21: return requirementByValue(185, v, {37, 38}, 39);
    case 22: return requirementByValue(185, v, {40, 41, 42, 43}, 44);
    case 23: return v > 0 ? heroText(185, 46) : heroText(185, 45);
    case 26:
        if(atl) return v > 0 ? heroText(185, 129) : heroText(185, 130);
        return v > 0 ? heroText(185, 128) : heroText(185, 127);
    case 30: return requirementByValue(185, v, {26, 27, 28, 29}, 30);
    default: return {};
    }
}
