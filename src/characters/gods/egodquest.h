#pragma once

#include <string>

#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"

// The hero who must carry out quest 0 or 1 of the god. Every caller
// passes a god of 0-13 and a quest of 0 or 1; anything else gives
// Hercules.
eHeroType godQuestHero(eGodType god, int quest);

// The quest's title: game text 52 at the god's text index plus 14 per
// quest number; empty for a god outside 0-13 or a quest other than 0 and
// 1.
std::string godQuestName(eGodType god, int quest);
