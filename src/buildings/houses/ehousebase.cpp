/*
 * Holds what the two kinds of house share: residents, level, stocks, culture and taxes. Residents
 * and level change only through setPeople and setLevel, which pass each difference on to the
 * city's population and vacancy counters. The constructor adds the first vacancies and the
 * destructor withdraws what the house still counts for. Loading uses the same two setters, so a
 * loaded house is counted like one that grew in play.
 */
#include "buildings/houses/ehousebase.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "campaign/edifficulty.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/citizens/esettler.h"

eHouseBase::eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
                       const std::vector<int>& capacities, eCityId cityId)
    : eBuilding(board, type, width, height, cityId), mCapacities(capacities) {
    // A house made while the bookkeeping is paused (the build preview's, made
    // and dropped every frame) counts nowhere, as its destructor takes
    // nothing back then.
    if(!board || !board->alive()) return;
    // At level 0 without residents the whole capacity is vacant.
    if(eBoardCity* const c = city()) c->changeVacancies(capacity());
}

eHouseBase::~eHouseBase() {
    // A board being torn down keeps no counters.
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    eBoardCity* const c = city();
    if(!c) return;
    c->changePopulation(-mPeople);
    c->setPopulationChanged(true);
    // Residents and vacancies add up to the capacity, so both are withdrawn: with 10 people in a
    // house for 16, the city loses 10 residents and 6 vacancies.
    c->changeVacancies(-vacancies());
}

eBoardCity* eHouseBase::city() const {
    eGameBoard* const board = getBoard();
    return board ? board->boardCity(cityId()) : nullptr;
}

int eHouseBase::capacity() const {
    if(mLevel < 0 || mLevel >= static_cast<int>(mCapacities.size())) return 0;
    return mCapacities[mLevel];
}

void eHouseBase::setPeople(int n) {
    // Stands before the early return so that a house which is already empty stops burning too.
    if(n == 0) setOnFire(false);
    if(n == mPeople) return;
    if(eBoardCity* const c = city()) {
        c->changePopulation(n - mPeople);
        c->setPopulationChanged(true);
        // Vacancies move against the population: going from 10 to 4 residents changes them by 6
        // and the population by -6.
        c->changeVacancies(mPeople - n);
    }
    mPeople = n;
    // Called after mPeople is stored, so that code reading people() from here on gets the new
    // count.
    housePeopleChanged(n);
    copiesChanged();
}

void eHouseBase::setLevel(int level) {
    if(level == mLevel) return;
    // Must be taken before mLevel changes, since vacancies() depends on the level.
    const int before = vacancies();
    const int top = std::max(0, static_cast<int>(mCapacities.size()) - 1);
    mLevel = std::clamp(level, 0, top);
    copiesChanged();
    // The difference may pass below zero for a moment. A common house with 20 people falling from
    // level 2 to 0 goes from 4 vacancies to -12, a change of -16; setPeople(8) then gives back 12,
    // which leaves 0.
    if(eBoardCity* const c = city()) c->changeVacancies(vacancies() - before);
    if(mPeople > capacity()) setPeople(capacity());
}

bool isCityBorderTile(const eTileBase* tile) {
    if(!tile) return false;
    for(const eTileBase* const n : {tile->topLeftLink(), tile->topRightLink(),
                                    tile->bottomRightLink(), tile->bottomLeftLink()}) {
        if(!n || n->cityId() != tile->cityId()) return true;
    }
    return false;
}

void eHouseBase::leave() {
    if(mPeople == 0) return;
    // Has to come before setPeople(0), which clears the count it reports.
    if(eBoardCity* const c = city()) c->changeHomelessThisMonth(mPeople);
    setPeople(0);
    eGameBoard* const board = getBoard();
    eTile* const tile = centreTile();
    // A house that stands nowhere has no door to leave by: the residents
    // are simply gone.
    if(!board || !tile) return;
    const auto settler = makeSettler(board);
    settler->setLeaving(true);
    settler->setCityId(cityId());
    settler->setBoardCityId(cityId());
    settler->changeTile(tile);
    // Reaching the border and failing on the way end alike, with the settler removed. The
    // callbacks are set before start begins the search, so no outcome comes without a handler.
    const auto move = makeSelfRef<eMoveToAction>(settler.get());
    move->setFinishAction(makeKillCharacterFinishFail(*board, settler.get()));
    move->setFailAction(makeKillCharacterFinishFail(*board, settler.get()));
    const eStdPointer<eCharacter> who(settler.get());
    move->setFindFailAction([who]() {
        if(eCharacter* const c = who.get()) c->changeTile(nullptr);
    });
    settler->setAction(move);
    settler->setActionType(eCharacterActionType::walk);
    move->start([](eThreadTile* t) { return isCityBorderTile(t); },
                std::make_shared<eWalkableObject>(0));
}

void eHouseBase::timeChanged(int ms) {
    // An empty house keeps its culture counters and timer as they are until people move in.
    if(mPeople <= 0) return;
    mCultureTime = clampedAdd(mCultureTime, ms);
    if(mCultureTime <= eNumbers::house_culture_decrement_period_i) return;
    // Starting again from 0 drops any surplus, so each counter loses at most one point per call,
    // however long the step.
    mCultureTime = 0;
    for(int* const v : {&mPhilosophy, &mDrama, &mAthletics, &mCompetition}) {
        *v = std::max(0, *v - 1);
    }
}

int eHouseBase::provideToStock(int& stock, int cap, int amount) {
    // A stock can lie above its cap, because the food cap shrinks when residents leave; it is then
    // left alone rather than cut.
    if(stock >= cap) return 0;
    // Wide: a stock below 0 leaves more room than an int holds.
    const int room = clampedInt(static_cast<double>(cap) - stock);
    // With a stock of 6, a cap of 8 and an offer of 5, the room is 2: the stock becomes 8 and 2 is
    // returned.
    if(amount >= room) {
        stock = cap;
        return room;
    }
    const int add = std::max(0, amount);
    stock += add;
    return add;
}

int eHouseBase::collectTaxes(double multiplier) {
    // A payment above 0 blocks further collection until nextMonth sets the month's figure back to
    // 0.
    if(mPaidTaxes != 0) return 0;
    eGameBoard* const board = getBoard();
    if(!board) return 0;
    const eBuilding* const palace = board->palaceOf(cityId());
    // A cursed palace collects nothing.
    if(!palace || palace->blessing() < -0.01) return 0;
    const eDifficulty difficulty = board->playerDifficulty(playerId());
    const int units = difficultyHousingValue(difficulty, type(), mLevel);
    const double raw =
            std::round(board->taxRate(cityId()) * mPeople * multiplier * units);
    // The product is worked out as a double and limited to an int afterwards; a negative result
    // counts as no tax.
    const int amount = std::max(0, clampedInt(raw));
    board->addCityIncome(cityId(), amount, mPeople);
    mPaidTaxes = amount;
    return amount;
}

int eHouseBase::cultureKinds() const {
    int n = 0;
    for(const int v : {mPhilosophy, mDrama, mAthletics, mCompetition}) {
        if(v > 0) n++;
    }
    return n;
}

void eHouseBase::read(eReadStream& src) {
    eBuilding::read(src);
    // The stocks and counters within what play fills them to: provide and
    // the monthly use do arithmetic with them.
    int32_t paid = 0;
    int32_t paidLast = 0;
    int32_t level = 0;
    int32_t people = 0;
    src.readIntInRange(paid, 0, INT32_MAX, "house taxes this month");
    src.readIntInRange(paidLast, 0, INT32_MAX, "house taxes last month");
    // Level and people are read without a range because setLevel and the clamp below limit them.
    src.readInt(level);
    src.readInt(people);
    int32_t food = 0, fleece = 0, oil = 0;
    src.readIntInRange(food, 0, sMaxFood, "house food");
    src.readIntInRange(fleece, 0, sMaxGoods, "house fleece");
    src.readIntInRange(oil, 0, sMaxGoods, "house oil");
    int32_t philosophy = 0, drama = 0, athletics = 0, competition = 0;
    src.readIntInRange(philosophy, 0, sMaxCulture, "house philosophy");
    src.readIntInRange(drama, 0, sMaxCulture, "house drama");
    src.readIntInRange(athletics, 0, sMaxCulture, "house athletics");
    src.readIntInRange(competition, 0, sMaxCulture, "house competition");
    int32_t cultureTime = 0;
    src.readIntInRange(cultureTime, 0, INT32_MAX, "house culture timer");
    // The values wait in locals until the whole record has been read, so a failed stream leaves
    // this class's members as they were.
    if(src.failed()) return;
    mPaidTaxes = paid;
    mPaidTaxesLastMonth = paidLast;
    // Through the setters, so that the city's counters follow; a damaged
    // count of people is kept within the capacity.
    setLevel(level);
    // Needs the loaded level in place: 40 people fit a common house of level 4, but at level 0
    // they would be cut to 8.
    setPeople(std::clamp(people, 0, capacity()));
    mFood = food;
    mFleece = fleece;
    mOil = oil;
    mPhilosophy = philosophy;
    mDrama = drama;
    mAthletics = athletics;
    mCompetition = competition;
    mCultureTime = cultureTime;
}

void eHouseBase::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    // The order is the saved layout and must match read field by field.
    dst.writeInt(mPaidTaxes);
    dst.writeInt(mPaidTaxesLastMonth);
    dst.writeInt(mLevel);
    dst.writeInt(mPeople);
    dst.writeInt(mFood);
    dst.writeInt(mFleece);
    dst.writeInt(mOil);
    dst.writeInt(mPhilosophy);
    dst.writeInt(mDrama);
    dst.writeInt(mAthletics);
    dst.writeInt(mCompetition);
    dst.writeInt(mCultureTime);
}

int upgradeObstacleText(int code) {
    // Indexed by the obstacle code: code 5, appeal, gives text 48.
    static const int texts[10] = {49, 51, 54, 55, 50, 48, 53, 57, 56, 46};
    if(code < 0 || code > 9) return -1;
    return texts[code];
}
