#pragma once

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
