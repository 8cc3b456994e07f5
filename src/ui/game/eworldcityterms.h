#pragma once

#include "campaign/eworldcity.h"

// What a world city is to the human player, as the world menu decides what
// it shows and allows.
struct eWorldCityTerms {
    bool home = false;
    bool onBoard = false;
    // On the board and owned by one of the two neutral sides.
    bool neutralOnBoard = false;
    // A colony on the board, the player's own or another's.
    bool boardColony = false;
    bool ownColony = false;
    bool otherColony = false;
    // A colony, or a foreign city that is a vassal: it pays tribute.
    bool subject = false;
    bool distant = false;

    eWorldCityTerms(const eWorldCity& c, int humanPlayer) {
        home = c.isHome();
        onBoard = c.isOnBoard();
        neutralOnBoard = onBoard && (c.playerId() == -1 || c.playerId() == -2);
        boardColony = onBoard && c.isColony();
        ownColony = boardColony && c.playerId() == humanPlayer;
        otherColony = boardColony && c.playerId() != humanPlayer;
        subject = c.isColony() || (c.type() == eWorldCityType::foreignCity &&
                                   c.relationship() == eWorldCityRelationship::vassal);
        distant = c.type() == eWorldCityType::distantCity;
    }
};
