/*
 * Maps the name of an offset table, given as text, to the generated vector of that name. The map
 * is built on the first call and holds pointers to the vectors, not copies; offsetsOf looks a name
 * up in it and hands the vector back by reference. A table without an entry here can't be reached
 * by name even though its header declares it, so a new table needs a line of its own.
 */
#pragma once

// The generated offset tables of the god, hero, monster and soldier sheets,
// by name.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "textures/tables/tables.h"

namespace sheetcheck {

inline const std::map<std::string_view, const std::vector<eSpriteOffset>*>& figureOffsetTables() {
    // The keys are views of string literals, which last as long as the program, so they stay
    // valid. A static in an inline function is one object for the whole program, however many
    // sources include this header.
    static const std::map<std::string_view, const std::vector<eSpriteOffset>*> tables = {
        {"aphroditeOffsets", &aphroditeOffsets}, {"apolloOffsets", &apolloOffsets}, {"aresOffsets", &aresOffsets},
        {"artemisOffsets", &artemisOffsets}, {"athenaOffsets", &athenaOffsets}, {"atlasOffsets", &atlasOffsets},
        {"demeterOffsets", &demeterOffsets}, {"dionysusOffsets", &dionysusOffsets}, {"hadesOffsets", &hadesOffsets},
        {"hephaestusOffsets", &hephaestusOffsets}, {"heraOffsets", &heraOffsets}, {"hermesOffsets", &hermesOffsets},
        {"koralithOffsets", &koralithOffsets}, {"teskOffsets", &teskOffsets},
        {"achillesOffsets", &achillesOffsets}, {"atalantaOffsets", &atalantaOffsets},
        {"bellerophonOffsets", &bellerophonOffsets}, {"heraclesOffsets", &heraclesOffsets},
        {"jasonOffsets", &jasonOffsets}, {"odysseusOffsets", &odysseusOffsets}, {"perseusOffsets", &perseusOffsets},
        {"theseusOffsets", &theseusOffsets},
        {"calydonianBoarOffsets", &calydonianBoarOffsets}, {"cerberusOffsets", &cerberusOffsets},
        {"chimeraOffsets", &chimeraOffsets}, {"cyclopsOffsets", &cyclopsOffsets}, {"dragonOffsets", &dragonOffsets},
        {"echidnaOffsets", &echidnaOffsets}, {"harpieOffsets", &harpieOffsets}, {"hectorOffsets", &hectorOffsets},
        {"hydraOffsets", &hydraOffsets}, {"krakenOffsets", &krakenOffsets}, {"maenadsOffsets", &maenadsOffsets},
        {"medusaOffsets", &medusaOffsets}, {"minotaurOffsets", &minotaurOffsets}, {"scyllaOffsets", &scyllaOffsets},
        {"sphinxOffsets", &sphinxOffsets}, {"talosOffsets", &talosOffsets}, {"satyrOffsets", &satyrOffsets},
        {"greekSoldierOffsets", &greekSoldierOffsets}, {"trojanOffsets", &trojanOffsets},
        {"persianOffsets", &persianOffsets}, {"centaurOffsets", &centaurOffsets}, {"amazonOffsets", &amazonOffsets},
        {"aresWarriorOffsets", &aresWarriorOffsets}, {"egyptianOffsets", &egyptianOffsets},
        {"atlanteanOffsets", &atlanteanOffsets}, {"mayanOffsets", &mayanOffsets}, {"oceanidOffsets", &oceanidOffsets},
        {"phoenicianOffsets", &phoenicianOffsets},
    };
    return tables;
}

// The table of that name; throws for a name not listed.
inline const std::vector<eSpriteOffset>& offsetsOf(std::string_view table) {
    const auto it = figureOffsetTables().find(table);
    // The name is copied into a std::string because a string literal and a std::string_view don't
    // join with +.
    if(it == figureOffsetTables().end()) throw std::out_of_range("no offset table " + std::string(table));
    // The pointer can't be null, as each entry holds the address of an object.
    return *it->second;
}

} // namespace sheetcheck
