/*
 * Turns hero values into characters and names, using the value as an offset from character type
 * 112.
 */
#include "characters/heroes/eherotype.h"

#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "text/egametexts.h"

std::shared_ptr<eCharacter> createHero(eGameBoard* board, eHeroType type) {
    const int t = static_cast<int>(type);
    // Checked before the cast, so no number outside 112-119 reaches createCharacter.
    if(t < 0 || t > 7) return nullptr;
    return createCharacter(static_cast<eCharacterType>(112 + t), board);
}

std::string heroName(eHeroType type) {
    // The text group orders the heroes differently: atalanta, value 1, has text 6, and hercules,
    // value 3, has text 1.
    static constexpr int kIndices[8] = {0, 6, 7, 1, 2, 3, 4, 5};
    const int t = static_cast<int>(type);
    return gameText(163, t >= 0 && t <= 7 ? kIndices[t] : -1);
}

void heroTypesAndNames(std::vector<eHeroType>& values, std::vector<std::string>& labels) {
    for(int i = 0; i <= 7; i++) {
        const auto h = static_cast<eHeroType>(i);
        values.push_back(h);
        labels.push_back(heroName(h));
    }
}
