// The texts of a building's info panel: which game texts show its title,
// description, state and extra line, by type and state.

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuilding.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/eroad.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/efishery.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/eprocessingbuilding.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "buildings/services/epatroltarget.h"
#include "text/egametexts.h"

namespace {
// Group and index of each text; S is the state's group, G when -1.
struct eChoice {
    // Types 96 to 109 and 127 to 180 set no group of their own and keep this one.
    int G = 132;
    int T = 0;
    int D = 1;
    // Remains when a rule picks no state, as for a blessed building of type 29 that is open, not
    // burning and has its resource.
    int X = 8;
    int S = -1;
    int E = -1;
};

// What the rules ask of a building.
struct eState {
    const eBuilding* b = nullptr;
    // Employees and their maximum. Both stay 0 for a building that employs nobody, so it counts as
    // full and as unstaffed at once, and the order of the tests decides which text shows.
    int l = 0;
    int m = 0;
    bool cursed = false;
    bool blessed = false;
    bool burning = false;
    bool shut = false;
    bool full() const { return l == m; }
    bool isShort() const { return l != m; }
};

// The first match wins: curse and fire hide the staffing, and a blessing is not asked about. With
// a maximum of 8, 3 employees give 5, 6 give 4 and 8 give 2. One employee gives 6 even when the
// maximum is 1.
int ladderA(const eState& s) {
    if(s.cursed) return 9;
    if(s.burning) return 8;
    if(s.l == 0) return 7;
    if(s.l == 1) return 6;
    if(s.full()) return 2;
    if(s.l < 5) return 5;
    if(s.l <= 7) return 4;
    return 3;
}

int ladderB(const eState& s) {
    if(s.cursed) return 13;
    if(s.blessed) return 14;
    if(s.burning) return 12;
    if(s.l == 0) return 4;
    // Any staff at all is enough here; the visit time left then chooses between 3 and 2. A
    // building that is no patrol target gets 2.
    const auto venue = dynamic_cast<const ePatrolTarget*>(s.b);
    return venue && venue->visitTimeLeft() > 0 ? 3 : 2;
}

// Uses fixed steps and never asks for the maximum: 7 employees give 4, 8 give 3, and 12 or more
// give 2.
int ladderC(const eState& s) {
    if(s.cursed) return 9;
    if(s.blessed) return 10;
    if(s.burning) return 8;
    if(s.l == 0) return 7;
    if(s.l < 3) return 6;
    if(s.l < 5) return 5;
    if(s.l <= 7) return 4;
    if(s.l < 12) return 3;
    return 2;
}

// Staff shortness; the default state when full is not reached either.
int ladderE(const eState& s, int otherwise) {
    // Below the maximum, 0 to 2 employees give 10, 3 or 4 give 9, 5 or 6 give 8, and more give 7.
    // So 4 of 12 gives 9 and 12 of 12 gives 6.
    if(s.isShort() && s.l < 7) return s.l < 3 ? 10 : s.l < 5 ? 9 : 8;
    if(s.isShort()) return 7;
    if(s.full()) return 6;
    return otherwise;
}

// Full is tested before the counts, so a small maximum still reaches 6. Otherwise 1 to 6 employees
// give 10, 7 to 9 give 9, 10 to 12 give 8, and more give 7.
int ladderF(const eState& s) {
    if(s.shut) return 4;
    if(s.l == 0) return 5;
    if(s.full()) return 6;
    if(s.l > 12) return 7;
    if(s.l < 7) return 10;
    if(s.l <= 9) return 9;
    return 8;
}

// Does not look at the shut flag, so callers test it first. Below the maximum, 1 to 5 employees
// give 10, 6 or 7 give 9, 8 to 10 give 8, and more give 7.
int ladderG(const eState& s) {
    if(s.l == 0) return 5;
    if(s.full()) return 6;
    if(s.l <= 10) return s.l < 6 ? 10 : s.l <= 7 ? 9 : 8;
    return 7;
}

// A building of neither class answers false, so the rules go on to its staffing instead of
// reporting a shortage.
bool noRaw(const eBuilding* b) {
    if(const auto p = dynamic_cast<const eProcessingBuilding*>(b)) return p->rawCount() == 0;
    if(const auto p = dynamic_cast<const eResourceCollectBuilding*>(b)) {
        return p->rawCount() == 0;
    }
    return false;
}

bool noResource(const eBuilding* b) {
    const auto c = dynamic_cast<const eResourceCollectBuildingBase*>(b);
    return c && c->noResource();
}

// The god monument's description: base by the second value, offset by god.
int godMonumentDescription(const eBuilding* b) {
    const auto m = dynamic_cast<const eGodMonument*>(b);
    if(!m) return 1;
    const int god = static_cast<int>(m->god());
    static const int offsets[14] = {0, -3, -1, -2, 2, 19, -4, 4, 5, 3, 18, 1, -5, -6};
    // Has to precede the lookups, which index the 14 entries directly. God 5 gives 16 + 19 = 35
    // for a second value of 0 and 44 + 19 = 63 for 1; anything unmatched falls back to 1, the
    // default description.
    if(god < 0 || god > 13) return 1;
    if(m->second() == 0) return 16 + offsets[god];
    if(m->second() == 1) return 44 + offsets[god];
    return 1;
}

// Collects the facts once, then lets the type pick its rule: single types in the switch, runs of
// types in the range tests after it. Within a rule the first matching condition wins, so
// reordering a chain changes which text hides the others.
eChoice choose(const eBuilding* b) {
    eChoice c;
    eState s;
    s.b = b;
    if(const auto e = dynamic_cast<const eEmployingBuilding*>(b)) {
        s.l = e->employees();
        s.m = e->maxEmployees();
        s.shut = e->shutDown();
    }
    s.cursed = b->cursed();
    s.blessed = b->blessed();
    s.burning = b->isOnFire();
    const int t = static_cast<int>(b->type());
    const int l = s.l;
    switch(t) {
    case 1: {
        const auto road = dynamic_cast<const eRoad*>(b);
        c.G = road && road->roadblock() ? 155 : 0;
        // A negative index leaves that text empty; the title and description keep their defaults,
        // 0 and 1.
        c.X = -1;
        return c;
    }
    case 4:
        c.G = 79;
        // Blessed and cursed exclude each other, so their order is free, but both hide fire and
        // staffing. Short of the maximum, 3 or 4 employees give 4 and more give 3.
        c.X = s.blessed ? 10 : s.cursed ? 9 : s.burning ? 8 : l == 0 ? 7 : l == 1 ? 6
            : s.full() ? 2 : l == 2 ? 5 : l <= 4 ? 4 : 3;
        return c;
    case 5: c.G = 77; c.X = ladderA(s); return c;
    case 6: c.G = 78; c.X = ladderA(s); return c;
    case 17: c.G = 76; c.X = ladderA(s); return c;
    case 7: c.G = 81; c.X = ladderB(s); return c;
    case 8: c.G = 82; c.X = ladderB(s); return c;
    case 9: c.G = 80; c.X = ladderB(s); return c;
    case 11: c.G = 337; c.X = ladderB(s); return c;
    case 13: c.G = 338; c.X = ladderB(s); return c;
    case 15: c.G = 339; c.X = ladderB(s); return c;
    case 10:
        c.G = 336;
        // The maximum is not asked: five or more employees give 2.
        c.X = s.blessed ? 10 : s.cursed ? 9 : s.burning ? 8 : l == 0 ? 7 : l == 1 ? 6
            : l == 2 ? 5 : l == 3 ? 4 : l == 4 ? 3 : 2;
        return c;
    case 12: c.G = 334; c.X = ladderC(s); return c;
    case 14: c.G = 335; c.X = ladderC(s); return c;
    case 16:
        c.G = 108;
        // In effect the number of employees plus 2, held at 6 from four employees on.
        c.X = l == 0 ? 2 : l == 1 ? 3 : l == 2 ? 4 : l == 3 ? 5 : 6;
        return c;
    case 21: c.G = 115; c.X = 1; return c;
    case 22: c.G = 116; c.X = 1; return c;
    case 23: c.G = 107; c.X = 1; return c;
    case 24: case 25: case 26: {
        // Indexed by type minus 24; the groups do not follow the type order, since 25 takes 114
        // and 26 takes 113.
        static const int groups[3] = {112, 114, 113};
        c.G = groups[t - 24];
        // Seven or eight employees short of the maximum match no branch and keep the default 8.
        if(s.shut) c.X = 4;
        else if(l == 0) c.X = 5;
        else if(s.full()) c.X = 6;
        else if(l >= 9) c.X = 7;
        else if(l < 5) c.X = 10;
        else if(l < 7) c.X = 9;
        return c;
    }
    case 27:
        c.G = 154;
        // A closed, unstaffed or resourceless building says so first, and ladderE is reached only
        // without blessing, curse or fire. A blessed building on fire shows 16, not 14.
        if(s.shut) c.X = 4;
        else if(l == 0) c.X = 5;
        else if(noResource(b)) c.X = 12;
        else if(!s.cursed && !s.blessed && !s.burning) c.X = ladderE(s, c.X);
        else if(s.blessed) c.X = 16;
        else if(s.cursed) c.X = 15;
        else c.X = 14;
        return c;
    case 28: {
        c.G = 102;
        const auto f = dynamic_cast<const eQuayBuilding*>(b);
        // State 1 is tested before the missing resource and so hides it; the number of employees
        // plays no part.
        c.X = s.shut ? 9 : s.cursed ? 11 : s.blessed ? 12 : s.burning ? 10
            : f && f->state() == 1 ? 2 : noResource(b) ? 8 : 4;
        return c;
    }
    case 29:
        c.G = 159;
        c.D = -1;
        if(s.shut) c.X = 5;
        else if(noResource(b)) c.X = 1;
        else if(s.cursed) c.X = 7;
        else if(s.burning) c.X = 6;
        else if(!s.blessed) c.X = 4;
        return c;
    case 30: case 31:
        c.G = t == 30 ? 123 : 121;
        // No staff is answered here because ladderE would give 10 for it.
        c.X = s.shut ? 4 : l == 0 ? 5 : ladderE(s, c.X);
        return c;
    case 32: {
        c.G = 179;
        const auto g = dynamic_cast<const eGrowersLodge*>(b);
        // Missing plants hide the staffing. With plants and short of the maximum, 8 or 9 employees
        // give 6 and ten or more give 5.
        c.X = s.shut ? 2 : s.burning ? 13 : l == 0 ? 3 : g && g->noPlants() ? 10
            : s.full() ? 4 : l < 6 ? 8 : l <= 7 ? 7 : l <= 9 ? 6 : 5;
        return c;
    }
    case 33: {
        c.G = 179;
        // Shares group 179 with type 32, so title, description and states all use a later stretch
        // of indices.
        c.T = 17;
        c.D = 18;
        const auto g = dynamic_cast<const eGrowersLodge*>(b);
        if(s.shut) c.X = 19;
        else if(s.burning) c.X = 29;
        else if(l == 0) c.X = 20;
        else if(g && g->noPlants()) c.X = 27;
        else if(!s.blessed && !s.cursed && s.isShort()) {
            // Only a short-staffed building without blessing or curse gets a staffing text; a
            // blessed one shows 31 whether it is full or not.
            c.X = l < 6 ? 25 : l <= 7 ? 24 : l <= 9 ? 23 : 22;
        } else if(s.cursed) c.X = 30;
        else if(s.blessed) c.X = 31;
        else c.X = 21;
        return c;
    }
    case 34: {
        c.G = 141;
        const auto corral = dynamic_cast<const eCorral*>(b);
        if(s.shut) c.X = 14;
        else if(s.burning) c.X = 8;
        else if(l == 0) c.X = 7;
        else if(corral && corral->noCattle()) {
            // Only the state switches to group 105; title and description stay in 141, where index
            // 8 is the text for fire.
            c.S = 105;
            c.X = 8;
        } else {
            // Short of the maximum, 21 or more employees give 3, 16 to 20 give 4, 11 to 15 give 5,
            // and fewer give 6.
            c.X = s.blessed ? 10 : s.cursed ? 9 : s.full() ? 2 : l >= 21 ? 3 : l > 15 ? 4
                : l >= 11 ? 5 : 6;
        }
        return c;
    }
    case 37:
        c.G = 69;
        // Full comes before the test for no staff, so 0 of 0 gives 15 rather than 9.
        c.X = s.full() ? 15 : l == 0 ? 9 : l < 14 ? 13 : 14;
        return c;
    case 39: case 40: {
        c.G = 97;
        c.T = t == 39 ? 0 : 1;
        c.D = -1;
        if(!s.cursed && !s.blessed && !s.burning) {
            bool vendor = false;
            if(const auto a = dynamic_cast<const eAgoraBase*>(b)) {
                // One vendor in any space is enough; it matters only when there is staff, since
                // none gives 3 either way.
                for(const auto& sp : a->spaces()) {
                    if(dynamic_cast<const eVendor*>(sp.get())) vendor = true;
                }
            }
            c.X = l == 0 ? 3 : vendor ? 5 : 4;
        } else {
            c.X = s.burning ? 23 : s.blessed ? 25 : 24;
        }
        return c;
    }
    case 49:
        c.G = 120;
        // Agrees with ladderG except at ten employees short of the maximum: 7 here, 8 there.
        c.X = s.shut ? 4 : l == 0 ? 5 : s.full() ? 6
            : l < 10 ? (l < 6 ? 10 : l <= 7 ? 9 : 8) : 7;
        return c;
    case 50: c.G = 118; c.X = ladderF(s); return c;
    case 51: c.G = 119; c.X = ladderF(s); return c;
    case 52: c.G = 117; c.X = ladderF(s); return c;
    case 125: c.G = 109; c.X = ladderF(s); return c;
    case 126: c.G = 169; c.X = ladderF(s); return c;
    case 53: case 55:
        c.G = t == 53 ? 125 : 126;
        c.X = s.shut ? 4 : noRaw(b) ? 11 : ladderG(s);
        return c;
    case 54:
        c.G = 122;
        // The shortage goes to the extra line, so it shows together with the staffing; types 53
        // and 55 put it in the state, where it hides the staffing.
        if(noRaw(b)) c.E = 11;
        c.X = s.shut ? 4 : ladderG(s);
        return c;
    case 56:
        c.G = 171;
        c.D = -1;
        c.X = s.burning ? 7 : s.cursed ? 8 : s.blessed ? 9 : s.full() ? 2 : l < 20 ? 3 : 6;
        return c;
    case 57: c.G = 166; c.X = -1; return c;
    case 59: c.G = 168; c.X = -1; return c;
    case 58:
        c.G = 170;
        c.D = -1;
        // A count above the maximum also gives 3, unlike the equality used by full().
        c.X = s.burning ? 5 : s.cursed ? 6 : l >= s.m ? 3 : 2;
        return c;
    case 60: {
        c.G = 175;
        c.E = 1;
        // Short of the maximum, 1 to 30 employees give 10, 31 to 60 give 9, 61 to 80 give 8, and
        // more give 7.
        c.X = s.shut ? 4 : l == 0 ? 5 : s.full() ? 6 : l < 31 ? 10 : l < 61 ? 9
            : l < 81 ? 8 : 7;
        const auto w = dynamic_cast<const eTriremeWharf*>(b);
        // A ship at the berth is tested first, because trireme() alone does not tell where it is;
        // with neither ship nor absence the description is 17.
        if(w && w->triremeAtBerth()) c.D = 14;
        else if(w && (w->trireme() || w->abroad())) c.D = 15;
        else c.D = 17;
        return c;
    }
    case 61: {
        c.G = 89;
        const auto r = dynamic_cast<const eHorseRanch*>(b);
        // No staff shares text 10 with one employee. The maximum matters only above 8 employees,
        // so 8 of 8 still gives 8.
        c.X = s.shut ? 4 : r && r->wheat() <= 0 ? 11 : l <= 1 ? 10 : l < 5 ? 9
            : l > 8 ? (s.isShort() ? 7 : 6) : 8;
        return c;
    }
    case 63: {
        c.G = 281;
        const auto f = dynamic_cast<const eChariotFactory*>(b);
        // Lacking either one is enough, and it is reported ahead of the staffing.
        const bool missing = f && (f->wood() <= 0 || f->horses() <= 0);
        c.X = s.shut ? 4 : missing ? 11 : l == 0 ? 5 : s.full() ? 6 : l > 20 ? 7
            : l < 11 ? 10 : l <= 15 ? 9 : 8;
        return c;
    }
    case 64:
        c.G = 124;
        c.X = s.shut ? 4 : noRaw(b) ? 11 : l == 0 ? 5 : s.full() ? 6 : l > 15 ? 7
            : l <= 7 ? 10 : l < 12 ? 9 : 8;
        return c;
    case 65:
        c.G = 104;
        // One employee is tested before full, so 1 of 1 gives 8. Short of the maximum, 2 give 7, 3
        // give 6, and more give 5.
        c.X = s.burning ? 10 : l == 0 ? 9 : l == 1 ? 8 : s.full() ? 4 : l == 2 ? 7
            : l == 3 ? 6 : 5;
        return c;
    case 66: {
        c.G = 106;
        eGameBoard* const board = b->getBoard();
        // Without a board or a city there is no palace either, which gives 11 unless fire or a
        // blessing comes first.
        const eBoardCity* const city = board ? board->boardCity(b->cityId()) : nullptr;
        const bool palace = city && city->palace();
        // Two or three employees fall through to the final 8; 4 to 6 give 7 and seven or more give
        // 6, unless full.
        c.X = s.burning ? 13 : s.blessed ? 15 : !palace ? 11 : l == 0 ? 10 : l == 1 ? 9
            : s.full() ? 5 : l > 3 && l < 7 ? 7 : l >= 7 ? 6 : 8;
        return c;
    }
    case 67:
        c.G = 164;
        c.D = -1;
        c.X = s.burning ? 10 : l == 0 ? 9 : l < 3 ? 8 : s.full() ? 4 : l == 3 ? 7
            : l == 4 ? 6 : 5;
        return c;
    // The state line appears only for a curse or fire; otherwise it stays empty.
    case 68: c.G = 103; c.X = s.cursed ? 15 : s.burning ? 14 : -1; return c;
    case 71: c.G = 75; c.X = -1; return c;
    case 72: case 73: case 74: c.G = 134; c.X = -1; return c;
    case 75: c.G = 135; c.X = -1; return c;
    case 123: c.G = 140; c.X = -1; return c;
    case 191: c.G = 167; c.X = -1; return c;
    case 76: {
        c.G = 90;
        const auto m = dynamic_cast<const eCommemorative*>(b);
        const int k = m ? m->kind() : -1;
        // Kinds 0 to 6 take texts 1 to 7, kinds 7 and 8 share text 9, and any other kind, or a
        // failed cast, shows no state.
        c.X = k >= 0 && k <= 6 ? k + 1 : k == 7 || k == 8 ? 9 : -1;
        return c;
    }
    case 77: c.G = 90; c.X = -1; c.D = godMonumentDescription(b); return c;
    default: break;
    }
    if(t >= 79 && t <= 95) {
        // Title and description by type minus 79, one row for each of the 17 types: type 84 reads
        // row 5 and gets 22 and 23. Widening the range needs more rows.
        static const int td[17][2] = {{0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},
                                      {22, 23}, {32, 33}, {20, 21}, {10, 11}, {28, 29},
                                      {12, 13}, {24, 25}, {26, 27}, {16, 17}, {14, 15},
                                      {30, 31}, {18, 19}};
        c.G = 137;
        c.X = -1;
        c.T = td[t - 79][0];
        c.D = td[t - 79][1];
        return c;
    }
    if(t >= 96 && t <= 109) {
        c.T = -1;
        c.D = -1;
        if(s.isShort() && l > 0) {
            // As a double it keeps the shares exact enough for small staffs: 7 of 10 is above 6
            // but not above 8 and gives 2, while 3 of 10 gives 4.
            const double m = s.m;
            c.X = l > 0.8 * m ? 1 : l > 0.6 * m ? 2 : l > 0.4 * m ? 3 : 4;
        } else if(s.full() && l > 0) {
            c.X = 9;
        } else if(l == 0) {
            c.X = 0;
        }
        return c;
    }
    if(t >= 115 && t <= 122) {
        // Title index by type minus 115, one entry per type in the range: 115 gives 8, 116 gives
        // 14.
        static const int names[8] = {8, 14, 15, 9, 10, 11, 12, 13};
        c.G = 185;
        c.D = -1;
        c.T = names[t - 115];
        c.X = -1;
        return c;
    }
    if(t >= 127 && t <= 180) {
        c.T = -1;
        c.X = -1;
        // The first seven and the last five types have a description each, the 42 between share
        // three in runs of 14: type 130 gives 117, type 140 gives 121, type 178 gives 126.
        if(t <= 133) c.D = 114 + (t - 127);
        else if(t <= 147) c.D = 121;
        else if(t <= 161) c.D = 122;
        else if(t <= 175) c.D = 123;
        else c.D = 124 + (t - 176);
        return c;
    }
    // A type without a rule shows texts 0 and 1 of group 0, as a road without a roadblock does.
    c.G = 0;
    c.X = -1;
    return c;
}
}

eBuilding::eInfoTexts eBuilding::infoTexts(const eBuilding* building) {
    eInfoTexts result;
    // No building gives four empty texts.
    if(!building) return result;
    const eChoice c = choose(building);
    const auto text = [](int group, int index) -> std::string {
        // Turns the -1 of a choice into an empty string before the lookup.
        if(index < 0) return {};
        return gameText(group, index);
    };
    result.title = text(c.G, c.T);
    result.description = text(c.G, c.D);
    result.state = text(c.S == -1 ? c.G : c.S, c.X);
    result.extra = text(c.G, c.E);
    return result;
}
