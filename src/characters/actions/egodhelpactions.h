#pragma once

#include <vector>

#include "board/ecityid.h"
#include "board/estdpointer.h"
#include "characters/actions/egodhelpaction.h"
#include "characters/actions/eprovideresourcehelpaction.h"

class eBuilding;
class eGameBoard;

// Aphrodite fills every house of the city that has room, nearest first.
class eAphroditeHelpAction : public eGodHelpAction {
public:
    explicit eAphroditeHelpAction(eCharacter* character);
    bool decide() override;
};

// Apollo heals plague after plague until the city has none.
class eApolloHelpAction : public eGodHelpAction {
public:
    explicit eApolloHelpAction(eCharacter* character);
    bool decide() override;
};

// Ares walks out of the city: to its exit point, else to the nearest tile
// at its border, and leaves the board there (at once without a way).
class eAresHelpAction : public eGodHelpAction {
public:
    explicit eAresHelpAction(eCharacter* character);
    bool decide() override;
};

// A god that walks to one building of its city, casts its act there and
// leaves: the building is chosen once it has appeared (none: it leaves).
class eBuildingHelpAction : public eGodHelpAction {
public:
    eBuildingHelpAction(eCharacter* character, eActionTypeId type);
    bool decide() override;
    // After the state: the io-id of the target (-1 for none); a building of
    // another kind fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    eBuilding* target() const { return mTarget.get(); }

protected:
    virtual eBuilding* chooseTarget() const = 0;
    virtual bool fitsTarget(const eBuilding& b) const = 0;
    virtual std::shared_ptr<eGodAct> actAt(eBuilding* target) const = 0;

private:
    eStdPointer<eBuilding> mTarget;
};

// Atlas brings building materials to the city's roomiest storage.
class eAtlasHelpAction : public eBuildingHelpAction {
public:
    explicit eAtlasHelpAction(eCharacter* character);

protected:
    eBuilding* chooseTarget() const override;
    bool fitsTarget(const eBuilding& b) const override;
    std::shared_ptr<eGodAct> actAt(eBuilding* target) const override;
};

// Hades brings 1,500 drachmas to the city's palace.
class eHadesHelpAction : public eBuildingHelpAction {
public:
    explicit eHadesHelpAction(eCharacter* character);

protected:
    eBuilding* chooseTarget() const override;
    bool fitsTarget(const eBuilding& b) const override;
    std::shared_ptr<eGodAct> actAt(eBuilding* target) const override;
};

// Hera visits every agora of the city once, the last of the city's list
// first, and stocks it.
class eHeraHelpAction : public eGodHelpAction {
public:
    explicit eHeraHelpAction(eCharacter* character);
    bool decide() override;
    // After the state: the io-id of the current agora, a count and the
    // io-ids of the agoras still to visit (-1 for a gone one).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    eBuilding* current() const { return mCurrent.get(); }
    const std::vector<eStdPointer<eBuilding>>& toVisit() const { return mToVisit; }

private:
    void nextAgora();

    eStdPointer<eBuilding> mCurrent;
    std::vector<eStdPointer<eBuilding>> mToVisit;
};

// Hephaestus casts at the palace and sends Talos to defend the city.
class eHephaestusHelpAction : public eGodHelpAction {
public:
    explicit eHephaestusHelpAction(eCharacter* character);
    bool decide() override;
};

// Hermes settles the first pending request of the city's player without
// taking any goods.
class eHermesHelpAction : public eGodHelpAction {
public:
    explicit eHermesHelpAction(eCharacter* character);
    bool decide() override;
};

// The chief god strikes: after 500 ms every invasion of the city is wiped
// out.
class eTeskHelpAction : public eGodHelpAction {
public:
    explicit eTeskHelpAction(eCharacter* character);
    bool decide() override;
};

// The provide-resource gods with their goods and amounts.
class eArtemisHelpAction : public eProvideResourceHelpAction {
public:
    explicit eArtemisHelpAction(eCharacter* character);
};

class eAthenaHelpAction : public eProvideResourceHelpAction {
public:
    explicit eAthenaHelpAction(eCharacter* character);
};

class eDemeterHelpAction : public eProvideResourceHelpAction {
public:
    explicit eDemeterHelpAction(eCharacter* character);
};

class eDionysusHelpAction : public eProvideResourceHelpAction {
public:
    explicit eDionysusHelpAction(eCharacter* character);
};

class eKoralithHelpAction : public eProvideResourceHelpAction {
public:
    explicit eKoralithHelpAction(eCharacter* character);
};

// Whether the city's houses (common houses and elite housing) have more
// than 50 places left in all; false for a city the board does not have.
bool aphroditeHelpNeeded(eCityId cityId, eGameBoard* board);

// The help action of the id (14-27) for the god, empty and ready to read;
// null for any other id.
std::shared_ptr<eCharacterAction> makeGodHelpAction(eCharacter* character, eActionTypeId type);
