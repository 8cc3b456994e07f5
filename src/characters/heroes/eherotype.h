#pragma once

#include <memory>
#include <string>
#include <vector>



// The heroes, in their fixed order (character type = 112 + value).
enum class eHeroType {
    achilles = 0,
    atalanta = 1,
    bellerophon = 2,
    hercules = 3,
    jason = 4,
    odysseus = 5,
    perseus = 6,
    theseus = 7
};

class eCharacter;
class eGameBoard;

// A new hero of the type, not yet placed; empty outside 0-7.
std::shared_ptr<eCharacter> createHero(eGameBoard* board, eHeroType type);
// Game text group 163 at the hero's text index; outside 0-7 the index is
// -1, which gives an empty name.
std::string heroName(eHeroType type);
// Appends the values 0-7 in order, each with its heroName, for the editor's
// hero choosers.
void heroTypesAndNames(std::vector<eHeroType>& values, std::vector<std::string>& labels);
