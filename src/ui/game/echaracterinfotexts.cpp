// The character panel's tables: portraits, names, titles and the spoken
// lines with the city's mood.
#include <algorithm>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "board/eworkforce.h"
#include "buildings/agoras/eagorabase.h"
#include "campaign/eworldboard.h"
#include "characters/actions/echaracteraction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/epeddler.h"
#include "characters/citizens/esettler.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/game/echaracterinfowidget.h"

namespace {

// Picture numbers by character type (index) in the first portrait sheet
// and the second; -1 where the type is not on that sheet.
constexpr int sNotThere = -1;

// Searched first by characterPortraitIndex, so a type listed here never reaches the other two
// tables. Two types may share a picture, as 20 and 23 do with 72. Types 16, 27 and 76 are absent
// because their picture depends on more than the type and is chosen before this lookup.
int teskPortrait(int type) {
    switch(type) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 51;
    case 5: return 59;
    case 6: return 30;
    case 7: return 31;
    case 8: return 49;
    case 9: return 50;
    case 14: return 43;
    case 17: return 26;
    case 19: return 79;
    case 20: return 72;
    case 21: return 55;
    case 22: return 73;
    case 23: return 72;
    case 24: return 19;
    case 25: return 21;
    case 26: return 58;
    case 29: return 17;
    case 30: return 16;
    case 31: return 18;
    case 32: return 15;
    case 37: return 7;
    case 38: return 61;
    case 39: return 60;
    case 40: return 8;
    case 41: return 23;
    case 42: return 66;
    case 43: return 39;
    case 44: return 11;
    case 45: return 12;
    case 46: return 13;
    case 75: return 32;
    case 78: return 44;
    case 79: return 25;
    case 80: return 20;
    case 120: return 38;
    case 121: return 57;
    default: return sNotThere;
    }
}

// Asked only when teskPortrait has no entry. Besides types of its own, it fills each gap of the
// gods' sheet: 86, 91, 97, 100, 101, 109, 113 and 114 are -1 in godSheetPortrait and have a
// picture here.
int koralithPortrait(int type) {
    switch(type) {
    case 4: return 3;
    case 33: return 9;
    case 34: return 11;
    case 35: return 42;
    case 36: return 43;
    case 47: return 15;
    case 48: return 16;
    case 49: return 14;
    case 86: return 32;
    case 91: return 31;
    case 97: return 35;
    case 100: return 36;
    case 101: return 37;
    case 109: return 38;
    case 113: return 40;
    case 114: return 39;
    case 123: return 5;
    default: return sNotThere;
    }
}

// Gods 81-94, monsters 95-111 and heroes 112-119 on the gods' sheet.
int godSheetPortrait(int type) {
    // One entry for each type from 81 to 119 with no gaps, 39 in all, since the index is type -
    // 81. A type without a picture must keep its -1 here; removing the entry would shift every
    // later type to a wrong picture.
    static const int pictures[] = {
        7,  4,  6,  5,  9,  -1, 3,  11, 12, 10, -1, 8,  2,  1,        // gods 81-94
        25, 21, -1, 22, 26, -1, -1, 28, 19, 20, 30, 24, 23, 29, -1,  // monsters 95-109
        27, 31,                                                      // 110, 111
        13, -1, -1, 14, 15, 16, 17, 18};                             // heroes 112-119
    // The range test must come before the table access and match the table's length: type 119
    // reads index 38, the last entry.
    if(type < 81 || type > 119) return sNotThere;
    return pictures[type - 81];
}

// The city statistics the lines read; all 0 for an unknown city.
struct eCityFacts {
    // Null when the character has no board or its city is unknown; lines that depend on the city
    // test it first.
    const eBoardCity* city = nullptr;
    // The value of cityStatus; speechLine turns 0 to 7 into a line and any other value into -1.
    int immigration = 0;
    // Read by type 38 only, with steps at 0 and 4.
    int flagShare = 0;
    int health = 0;
    int maintenance = 0;
};

// Returns the line number and sets group to the text group it belongs to; -1 in either means that
// there is none. g stands for a hostile god, monster or hero nearby, s for hostile troops nearby,
// invaded for a running invasion of the city. Mostly g wins over everything else, then comes a
// line for the current action, often only on a coin toss, and mood is the fallback, so the groups
// that use it must keep their mood lines at the same numbers. c must not be null.
int speechLine(const eCharacter* c, bool g, bool s, bool invaded, int mood,
               const eCityFacts& facts, int& group) {
    const auto coin = []() { return randomInt() % 2 == 1; };
    const auto r = []() { return randomInt(); };
    const int type = c->type();
    const int action = static_cast<int>(c->actionType());
    const bool fighting = action == 4 || action == 5;
    const int q = facts.immigration;
    // Reset here so that a type without a group of its own does not leave the caller's old value
    // behind.
    group = -1;
    const auto immigrationLine = [q](bool disgruntled) {
        switch(q) {
        case 0: return disgruntled ? 1 : 5;
        case 1: return disgruntled ? 1 : 5;
        case 2: return 4;
        case 3: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 7;
        case 7: return 6;
        default: return -1;
        }
    };
    switch(type) {
    case 1:
    case 2: {
        const auto* const settler = dynamic_cast<const eSettler*>(c);
        // Type 2 speaks as a leaver without a look at its class; a type 1 character does so only
        // when it is an eSettler that is leaving, and otherwise takes the arrival lines of group
        // 202.
        if(type == 2 || (settler && settler->leaving())) {
            group = 203;
            return g ? 0 : immigrationLine(false);
        }
        group = 202;
        if(!coin()) return 1;
        if(g) return 0;
        if(!facts.city) return 1;
        const eWorkforce& work = facts.city->workforce();
        const int jobs = work.jobs();
        if(jobs > 0 && static_cast<double>(std::min(jobs, work.workers())) / jobs < 0.95) {
            return 2;
        }
        if(foodSupply(facts.city->foodRecord()) > 6) return 3;
        return 1;
    }
    case 41: group = 208; return g ? 0 : immigrationLine(true);
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return r() % 4;
    case 6:
    case 7:
    case 78:
    case 79:
        group = type == 6 ? 212 : type == 7 ? 213 : type == 78 ? 215 : 214;
        if(g) return 7;
        if(coin()) return 8 + r() % 4;
        return mood;
    case 16: {
        const auto* const grower = dynamic_cast<const eGrower*>(c);
        const int kind = grower ? grower->growerKind() : 0;
        group = kind == 1 ? 340 : 216;
        // A code for the work in hand: 0 to 2 for what is carried during action 14, 3 to 5 for the
        // building stood on during action 7, and 6 for neither, which leaves the mood line in
        // place.
        int state = 6;
        if(action == 7) {
            // The character may have no tile and the tile no building; both give type -1 and so
            // state 6.
            const eBuilding* const b = c->tile() ? c->tile()->building().get() : nullptr;
            const int bt = b ? static_cast<int>(b->type()) : -1;
            state = bt == 21 ? 3 : bt == 22 ? 4 : bt == 23 ? 5 : 6;
        } else if(action == 14) {
            // Olives are tested before grapes, so a grower with both counts as carrying olives.
            // State 2 means neither, which for kind 1 is the case that has a line.
            state = grower && grower->olives() > 0 ? 0 : grower && grower->grapes() > 0 ? 1 : 2;
        }
        int line = mood;
        if(kind == 1) {
            if(state == 2) line = 9;
            if(state == 5) line = 8;
        } else {
            if(state == 0) line = 9;
            if(state == 1) line = 11;
            if(state == 3) line = 8;
            if(state == 4) line = 10;
        }
        // Tested last, so g replaces whatever line the work gave.
        return g ? 7 : line;
    }
    case 17: {
        group = 229;
        if(g) return 0;
        const auto* const peddler = dynamic_cast<const ePeddler*>(c);
        eAgoraBase* const agora = peddler ? peddler->agora() : nullptr;
        if(agora && agora->count(eResourceType::food) >= 100) return 4 + r() % 3;
        return 1 + r() % 3;
    }
    case 20:
        group = 220;
        if(g) return 0;
        // A won toss with none of the three actions still falls back to the mood, so the special
        // lines are heard at most half of the time.
        if(coin()) return action == 3 ? 8 : action == 7 ? 10 : action == 14 ? 9 : mood;
        return mood;
    case 21:
        group = 217;
        if(g) return 7;
        if(coin()) return action == 14 ? 8 + r() % 2 : action == 7 ? 8 : mood;
        return mood;
    case 22:
    case 23:
        group = type == 22 ? 218 : 219;
        if(g) return 7;
        if(coin()) return action == 3 ? 8 : (action == 7 || action == 14) ? 9 : mood;
        return mood;
    case 24:
    case 80:
        group = type == 24 ? 232 : 231;
        if(g) return 0;
        return 6 + r() % 2;
    case 26: group = 221; return g ? 7 : mood;
    case 29: group = 234; return g ? 7 : mood;
    case 30: group = 236; return g ? 7 : mood;
    case 31: group = 233; return g ? 7 : mood;
    case 32: group = 235; return g ? 7 : mood;
    case 33: group = 345; return g ? 7 : mood;
    case 34: group = 346; return g ? 7 : mood;
    case 35: group = 347; return g ? 7 : mood;
    case 36: group = 348; return g ? 7 : mood;
    case 37: group = 242; return g ? 7 : mood;
    case 39: group = 238; return g ? 7 : mood;
    case 27: {
        const auto* const hunter = dynamic_cast<const eHunter*>(c);
        group = hunter && hunter->deerHunter() ? 341 : 211;
        if(g) return 7;
        if(coin()) return action == 3 ? 8 : action == 14 ? 9 : mood;
        return mood;
    }
    case 28:
        group = 342;
        if(g) return 7;
        if(coin()) return 8 + r() % 3;
        return mood;
    case 38: {
        group = 241;
        if(g) return 0;
        if(fighting) return 4 + r() % 2;
        const int d = facts.flagShare;
        // The share picks the line in steps: 0 or less gives 1, 1 to 4 gives 2, and 5 or more
        // gives 3.
        return d <= 0 ? 1 : d <= 4 ? 2 : 3;
    }
    case 40: {
        group = 240;
        if(g) return 7;
        const bool came = coin();
        if(came || fighting) {
            if(fighting) return 8 + r() % 3;
            return facts.city && facts.maintenance >= 75 ? 12 : 11;
        }
        return mood;
    }
    case 42: group = 205; return g ? 0 : 1;
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 50:
    case 121:
        group = type == 44 ? 246 : type == 45 || type == 47 ? 245 : type == 46 ? 244
              : type == 48 ? 351 : type == 50 ? 349 : 247;
        if(g) return 0;
        if(s) return 3 + r() % 2;
        if(invaded) return 2;
        return 1;
    case 75:
        group = 239;
        if(g) return 7;
        if(coin()) return facts.health < 70 ? 8 : mood;
        return mood;
    case 76: {
        const auto* const cart = dynamic_cast<const eCartTransporter*>(c);
        const int kind = cart ? cart->supportKind() : -1;
        const bool loaded = cart && cart->count() > 0;
        // Indexed by the cart's support kind. Kind 1 has no group, and a kind outside 0 to 8, or a
        // character that is no cart, gets -1 through the range test below.
        static const int groups[9] = {230, -1, 222, 223, 224, 225, 226, 227, 344};
        group = kind >= 0 && kind <= 8 ? groups[kind] : -1;
        int line = -1;
        if(kind == 0) {
            line = loaded ? (action == 1 ? 2 : 3) : -1;
        } else if(kind >= 2 && kind <= 8) {
            line = loaded ? 2 : 1;
        }
        return g ? 0 : line;
    }
    case 120:
        group = 210;
        if(g) return 7;
        return fighting ? 8 : -1;
    default: break;
    }
    if(type >= 81 && type <= 94) {
        static const int groups[14] = {309, 306, 307, 305, 304, 354, 303,
                                       311, 302, 308, 353, 310, 301, 300};
        group = groups[type - 81];
        const auto* const god = dynamic_cast<const eGod*>(c);
        // A character that fails the cast gets role -1, meets no case and stays silent, though its
        // group is already set.
        switch(god ? god->role() : -1) {
        case eGod::visiting: return 0;
        case eGod::attacking: return 1;
        case eGod::worshipped: {
            const auto& a = c->action();
            const int id = a ? static_cast<int>(a->type()) : -1;
            return id >= 14 && id <= 27 ? 2 : 0;
        }
        default: return -1;
        }
    }
    if(type >= 95 && type <= 111) {
        static const int groups[17] = {319, 320, 355, 321, 322, 356, 357, 323, 324,
                                       325, 326, 327, 328, 329, 358, 330, 318};
        group = groups[type - 95];
        return 0;
    }
    if(type >= 112 && type <= 119) {
        static const int groups[8] = {312, 360, 359, 313, 314, 315, 316, 317};
        group = groups[type - 112];
        return mood;
    }
    // Reached by types without a case, such as 14, 49 or 52, with group still -1.
    return -1;
}

}  // namespace

// collection is 0 for teskPortraits, 1 for teskGodPortraits and 2 for koralithPortraits, the order
// characterPortrait relies on. A type that no table knows ends as picture 0 of collection 1. c
// must not be null.
void characterPortraitIndex(const eCharacter* c, int& collection, int& picture) {
    const int type = c->type();
    collection = 1;
    picture = 0;
    int p = sNotThere;
    // Types 16, 27 and 76 are settled by their kind and return early, as the tables below are
    // keyed by type alone. A failed cast takes the plain picture.
    if(type == 16) {
        const auto* const grower = dynamic_cast<const eGrower*>(c);
        const bool oranges = grower && grower->growerKind() == 1;
        collection = oranges ? 2 : 0;
        picture = oranges ? 2 : 5;
        return;
    }
    if(type == 27) {
        const auto* const hunter = dynamic_cast<const eHunter*>(c);
        const bool deer = hunter && hunter->deerHunter();
        collection = deer ? 2 : 0;
        picture = deer ? 4 : 53;
        return;
    }
    if(type == 76) {
        const auto* const cart = dynamic_cast<const eCartTransporter*>(c);
        const int kind = cart ? cart->supportKind() : -1;
        collection = 0;
        switch(kind) {
        case 0: picture = 9; break;
        case 1:
            collection = c->atlantean() ? 2 : 0;
            picture = c->atlantean() ? 8 : 80;
            break;
        case 2: picture = 37; break;
        case 3: picture = 75; break;
        case 4: picture = 76; break;
        case 5: picture = 77; break;
        case 6: picture = 74; break;
        case 7: picture = 78; break;
        case 8:
            collection = 2;
            picture = 7;
            break;
        default: picture = 0; break;
        }
        return;
    }
    // Each condition stores its result in p, so the first table with an entry wins. The last test
    // is reversed: a picture on the gods' sheet needs no branch, because collection already is 1,
    // and only a miss has to turn -1 into 0.
    if((p = teskPortrait(type)) != sNotThere) {
        collection = 0;
    } else if((p = koralithPortrait(type)) != sNotThere) {
        collection = 2;
    } else if((p = godSheetPortrait(type)) == sNotThere) {
        p = 0;
    }
    picture = p;
}

std::shared_ptr<eTexture> characterPortrait(int uiSize, const eCharacter* c) {
    if(!c) return nullptr;
    eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    if(!t) return nullptr;
    int collection = 0;
    int picture = 0;
    characterPortraitIndex(c, collection, picture);
    const eTextureCollection& coll = collection == 0   ? t->teskPortraits
                                     : collection == 1 ? t->teskGodPortraits
                                                       : t->koralithPortraits;
    // The tables are fixed but the loaded sheet may be shorter, so the picture number is checked
    // against its size; the caller gets null then.
    if(picture < 0 || picture >= static_cast<int>(coll.size())) return nullptr;
    return coll.getTexture(picture);
}

std::string characterName(eCharacterType type, int seed) {
    const int t = static_cast<int>(type);
    // These types take a personal name from group 275 by seed, so the same seed gives the same
    // name each time. Types 81 to 119 have fixed names, and the rest get an empty string.
    const bool personal = t == 1 || t == 2 || t == 16 || (t >= 20 && t <= 23) ||
                          (t >= 29 && t <= 42) || (t >= 44 && t <= 49) || t == 75 || t == 76;
    // The sign is dropped before the remainder, as C++ would keep it: -18 gives name 2, not -2.
    if(personal) return gameText(275, (seed < 0 ? -seed : seed) % 16);
    if(t >= 81 && t <= 94) return godName(godTypeFromCharacterType(type));
    if(t >= 95 && t <= 111) return monsterName(monsterTypeFromCharacterType(type));
    if(t >= 112 && t <= 119) return heroName(static_cast<eHeroType>(t - 112));
    return "";
}

std::string characterTitle(const eCharacter* c) {
    if(!c) return "";
    const int type = c->type();
    const auto title = [](int i) { return gameText(64, i); };
    // Title numbers are entries of text group 64. The cases are tested before the ranges at the
    // end, which cover gods, monsters and heroes with one title each.
    switch(type) {
    case 1: {
        const auto* const settler = dynamic_cast<const eSettler*>(c);
        return title(settler && settler->leaving() ? 2 : 1);
    }
    case 2: return title(3);
    case 3: return title(51);
    case 5: return title(59);
    case 6: return title(30);
    case 7: return title(31);
    case 8: return title(49);
    case 9: return title(50);
    case 10:
    case 11:
    case 12: return title(76);
    case 14: return title(43);
    case 16: return title(5);
    case 17: return title(26);
    case 19: return title(79);
    case 20:
    case 22:
    case 23:
    case 123: return title(62);
    case 21: return title(55);
    case 26: return title(58);
    case 27: return title(53);
    case 28: return title(77);
    case 24:
    case 25:
    case 80: {
        const eGameBoard* const board = c->getBoard();
        const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
        const int i = type == 24 ? 19 : type == 25 ? 21 : 20;
        // These three types are titled with their city's name, which needs the world board;
        // without one the word "Invalid" stands in its place.
        return title(i) + " " + (world ? world->cityName(c->cityId()) : "Invalid");
    }
    case 29: return title(17);
    case 30: return title(16);
    case 31: return title(18);
    case 32: return title(15);
    case 33: return title(72);
    case 34: return title(73);
    case 35: return title(74);
    case 36: return title(75);
    case 37: return title(7);
    case 38: return title(61);
    case 39: return title(60);
    case 40: return title(8);
    case 41: return title(23);
    case 42: return title(66);
    case 43: return title(39);
    case 44: return title(11);
    case 45: return title(12);
    case 46: return title(13);
    // Types 52 to 74 share three titles, 41, 40 and 42, and each of them is in exactly one of the
    // three lists.
    case 52:
    case 57:
    case 60:
    case 62:
    case 65:
    case 70:
    case 73: return title(41);
    case 53:
    case 56:
    case 58:
    case 61:
    case 63:
    case 66:
    case 69:
    case 71:
    case 72: return title(40);
    case 54:
    case 55:
    case 59:
    case 64:
    case 67:
    case 68:
    case 74: return title(42);
    case 75: return title(32);
    case 78: return title(44);
    case 79: return title(25);
    case 76: {
        const auto* const cart = dynamic_cast<const eCartTransporter*>(c);
        const int kind = cart ? cart->supportKind() : -1;
        return title(kind >= 2 && kind <= 8 ? 37 : 9);
    }
    case 120: return title(38);
    case 121: return title(57);
    default: break;
    }
    if(type >= 81 && type <= 94) return title(67);
    if(type >= 95 && type <= 111) return gameText(44, 163);
    if(type >= 112 && type <= 119) return title(69);
    return "";
}

// The first complaint that applies wins, so the order of the tests is their priority: 0 house
// average, 1 food, 2 unemployment, 3 requesters, and without a complaint 5 or 6. A missing board
// or city also gives 0, and 4 is not returned.
int cityMoodIndex(eGameBoard* board, eCityId city) {
    eBoardCity* const c = board ? board->boardCity(city) : nullptr;
    if(!c) return 0;
    if(c->houseAverageB() < 70) return 0;
    if(foodCapacity(c->foodRecord()) < c->population()) return 1;
    const eWorkforce& work = c->workforce();
    const int workers = work.workers();
    // min keeps this at 0 or above when there are more jobs than workers. With 1000 people, 250
    // workers and 140 jobs, 110 are unemployed, more than the limit of 100, and the mood is 2.
    const int unemployed = workers - std::min(work.jobs(), workers);
    if(unemployed > 0.1 * c->population()) return 2;
    const auto& conquerors = board->yearlyRequesters();
    const auto it = conquerors.find(city);
    // The map may hold an entry whose list is empty; that counts as no requester.
    if(it != conquerors.end() && !it->second.empty()) return 3;
    return c->houseAverageA() >= 80 ? 6 : 5;
}

// Collects what speechLine needs, namely the hostile characters around, the city's figures and the
// mood, and then looks up the text. A null character gives a default speech; one without a tile
// skips the search and has no enemies nearby.
eCharacterSpeech characterSpeech(const eCharacter* c) {
    eCharacterSpeech speech;
    if(!c) return speech;
    bool g = false;
    bool s = false;
    if(eTile* const tile = c->tile()) {
        const int a = c->teamId();
        // Radius 0 is the character's own tile. The flags are only ever set, so the order of the
        // visits does not matter.
        for(int radius = 0; radius <= 9; radius++) {
            iterateSquareRing(radius, [&](int& dx, int& dy) {
                eTile* const t = tile->tileRel(dx, dy);
                // Near the edge of the board a ring reaches past it, and such places are skipped.
                if(!t) return false;
                for(const auto& o : t->characters()) {
                    if(!o) continue;
                    const int b = o->teamId();
                    // Team -1 is neutral and -2 is hostile to each other team, even to -1. So 1
                    // and 2 are hostile, 1 and -1 are not, -1 and -2 are, and two characters of
                    // one team never are, which also rules out the speaker itself.
                    const bool hostile = a != b && (a == -2 || b == -2 || (a != -1 && b != -1));
                    if(!hostile) continue;
                    const int ot = o->type();
                    // Tested before the type ranges, so one character sets only one of the two
                    // flags.
                    if(eCharacterBase::isGodMonsterOrHero(*o)) {
                        g = true;
                    } else if((ot >= 44 && ot <= 74) || ot == 121 || ot == 122) {
                        s = true;
                    }
                }
                return false;
            });
        }
    }
    eGameBoard* const board = c->getBoard();
    eCityFacts facts;
    const eCityId cityId = c->boardCityId();
    facts.city = board ? board->boardCity(cityId) : nullptr;
    bool invaded = false;
    // Without a city the figures stay 0 and invaded stays false.
    if(facts.city) {
        auto* const city = board->boardCity(cityId);
        invaded = !city->invasionHandlers().empty();
        facts.immigration = board->cityStatus(cityId);
        facts.flagShare = board->cityHouseFlagShare(cityId);
        facts.health = board->cityHouseAverage(cityId);
        facts.maintenance = facts.city->maintenanceAverage();
    }
    speech.voice = eSounds::voiceSet(c);
    const int mood = cityMoodIndex(board, cityId);
    int group = -1;
    // Must run before the text lookup, since it sets group. Both group and line can be -1 for a
    // type without lines, and they are passed on to gameText as they are.
    speech.line = speechLine(c, g, s, invaded, mood, facts, group);
    speech.text = gameText(group, speech.line);
    return speech;
}
