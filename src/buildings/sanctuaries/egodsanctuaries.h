/*
 * Gives createSanctuary a concrete class to build for each of twelve gods. The classes have no
 * fields and override nothing, so completion, saving and erasing run in eSanctuary, which tells
 * the gods apart by building type and not by class. An object has to be made with the class that
 * matches its type, since the constructor fixes that type.
 */
#pragma once

#include "buildings/sanctuaries/esanctuary.h"

// The sanctuaries that add nothing to their base, one class per god.

class eAphroditeSanctuary : public eSanctuary {
public:
    // No size is fixed per god: the caller chooses width and height, here and in the classes
    // below.
    eAphroditeSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eApolloSanctuary : public eSanctuary {
public:
    eApolloSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eAthenaSanctuary : public eSanctuary {
public:
    eAthenaSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eAtlasSanctuary : public eSanctuary {
public:
    eAtlasSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eDemeterSanctuary : public eSanctuary {
public:
    eDemeterSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eDionysusSanctuary : public eSanctuary {
public:
    eDionysusSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eHadesSanctuary : public eSanctuary {
public:
    eHadesSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eHephaestusSanctuary : public eSanctuary {
public:
    eHephaestusSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eHeraSanctuary : public eSanctuary {
public:
    eHeraSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eHermesSanctuary : public eSanctuary {
public:
    eHermesSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eKoralithSanctuary : public eSanctuary {
public:
    eKoralithSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};

class eTeskSanctuary : public eSanctuary {
public:
    eTeskSanctuary(int width, int height, eGameBoard* board, eCityId cityId);
};
