#include "characters/gods/egodtype.h"

#include "text/egametexts.h"

std::string godName(eGodType god) {
    // Index of each god's name in group 157, in god order; Tesk is 0.
    static const int indices[13] = {6, 3, 5, 4, 8, 13, 2, 10, 11, 9, 12, 7, 1};
    const int g = static_cast<int>(god);
    const int index = g >= 0 && g <= 12 ? indices[g] : 0;
    return gameText(157, index);
}
