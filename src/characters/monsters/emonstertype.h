#pragma once

// The monsters, in their fixed order (character type = 95 + value).
enum class eMonsterType : int {
    calydonianBoar = 0,
    cerberus = 1,
    chimera = 2,
    cyclops = 3,
    dragon = 4,
    echidna = 5,
    harpies = 6,
    hector = 7,
    hydra = 8,
    kraken = 9,
    maenads = 10,
    medusa = 11,
    minotaur = 12,
    scylla = 13,
    sphinx = 14,
    talos = 15,
    satyr = 16
};
