#pragma once

#include <string>

// The gods, in their fixed order (character type = 81 + value, sanctuary
// building type = 96 + value).
enum class eGodType {
    aphrodite = 0,
    apollo = 1,
    ares = 2,
    artemis = 3,
    athena = 4,
    atlas = 5,
    demeter = 6,
    dionysus = 7,
    hades = 8,
    hephaestus = 9,
    hera = 10,
    hermes = 11,
    koralith = 12,
    tesk = 13
};

// The god's display name: game text group 157 at the god's text index
// (Tesk and values outside 0-12 use index 0).
std::string godName(eGodType god);
