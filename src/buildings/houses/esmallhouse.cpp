/*
 * Runs the common house: provide takes in goods and services, nextMonth uses goods up, and
 * timeChanged moves the timers and makes the random draws. Water and food feed the satisfaction
 * scores, and those scores set how fast hygiene falls. Hygiene and overall satisfaction then set
 * the odds of plague, disgruntlement and departure. Plague and disgruntlement each send out one
 * walker at a time, which the house keeps track of and takes off the board when it is destroyed.
 */
#include "buildings/houses/esmallhouse.h"

#include <algorithm>
#include <cmath>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "buildings/eprovide.h"
#include "buildings/eriskpower.h"
#include "campaign/edifficulty.h"
#include "characters/actions/esickdisgruntledaction.h"
#include "characters/citizens/edisgruntled.h"
#include "characters/citizens/esick.h"
#include "textures/egametextures.h"

namespace {
// One entry for each level from 0 to 6; updateLevel sets no level beyond these.
const std::vector<int> gSmallHouseCapacities{8, 16, 24, 32, 40, 48, 60};
// The cap of water, fleece, oil and each culture coverage.
constexpr int sCap = 8;

// A draw passes a period p when it is a multiple of p; no draw is made for
// a period of 0.
bool smallHouseDrawPasses(int64_t p) { return p != 0 && randomInt() % p == 0; }

int smallHouseRound(double v) { return static_cast<int>(std::round(v)); }
}

int smallHouseTaxValue(int difficulty, int taxLevel) {
    static const int table[5][7] = {{7, 5, 3, 2, 0, -1, -2},
                                    {4, 3, 1, 0, 0, -2, -4},
                                    {3, 2, 1, 0, -1, -3, -5},
                                    {2, 1, 0, 0, -2, -4, -6},
                                    {1, 1, 0, 0, -3, -5, -7}};
    // Values outside the table use its nearest row or column. Results run from -7 to 7, a range
    // updateSatisfaction relies on; difficulty 2 at tax level 1 gives 2.
    return table[std::clamp(difficulty, 0, 4)][std::clamp(taxLevel, 0, 6)];
}

eSmallHouse::eSmallHouse(eGameBoard* board, eCityId cityId)
    : eHouseBase(board, eBuildingType::commonHouse, 2, 2, gSmallHouseCapacities, cityId) {
    const bool koralith = atlantean();
    eGameTextures::forEachEnabledSize([koralith](int size) {
        auto& containers = eGameTextures::buildingTextures;
        if(size >= static_cast<int>(containers.size())) return;
        containers[size].loadCommonHouse();
        // Comes on top of the common set, not instead of it: an atlantean house still draws its
        // vacant image and levels 0 and 1 from there.
        if(koralith) containers[size].loadKoralithCommonHouse();
    });
}

eSmallHouse::~eSmallHouse() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    // The walkers' actions were given this house, so walkers still out are taken off their tiles
    // before it goes.
    for(eCharacter* const c : {mSick.get(), mDisgruntledWalker.get()}) {
        if(c) c->changeTile(nullptr);
    }
    board->houseRemoved(this);
}

void eSmallHouse::setPlague(bool p) {
    mPlague = p;
    // The random start keeps houses that fall ill together from sending out their sick walkers in
    // step.
    mSickTimer = randomInt() % 10000;
}

double eSmallHouse::difficultyFactor() const {
    const eGameBoard* const board = getBoard();
    if(!board) return 1.;
    // Difficulties other than 1 to 4 use the neutral factor 1, as does a house without a board.
    switch(static_cast<int>(board->playerDifficulty(playerId()))) {
    case 1: return 1.5;
    case 2: return 1.875;
    case 3: return 2.25;
    case 4: return 2.5;
    default: return 1.;
    }
}

bool eSmallHouse::hasCompleteSanctuary(int god) const {
    const eBoardCity* const c = city();
    if(!c) return false;
    // The cast gives null for a null pointer and for a building that is not a monument, so both
    // count as no complete sanctuary.
    const auto* const m = dynamic_cast<const eMonument*>(c->sanctuaryOf(god));
    return m && m->progress() >= 100;
}

std::shared_ptr<eTexture> eSmallHouse::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eBuildingTextures& c = *texs;
    if(people() <= 0) return c.commonHouseVacant;
    const int l = level();
    const std::vector<eTextureCollection>* sets = &c.commonHouse;
    int index = l;
    // The second set begins at level 2, so an atlantean house of level 5 uses its entry 3.
    if(atlantean() && l >= 2) {
        sets = &c.koralithCommonHouse;
        index = l - 2;
    }
    if(index < 0 || index >= static_cast<int>(sets->size())) return nullptr;
    const eTextureCollection& coll = (*sets)[index];
    if(coll.empty()) return nullptr;
    // A seed read from a damaged save may be negative.
    return coll.getTexture(positiveModulo(seed(), coll.size()));
}

void eSmallHouse::updateLevel() {
    // Walkers call this at every house they serve: the appeal, which reads
    // the heat of every tile of the house, only when a rule needs it.
    if(food() <= 0) return setLevel(0);
    const int c = cultureKinds();
    if(mWater <= 0 || c == 0) return setLevel(1);
    if(fleece() <= 0) return setLevel(2);
    const double a = appeal();
    // With fleece, oil, two culture kinds and appeal 6 the house gets level 5; level 6 would take
    // a third kind and an appeal above 8.
    if(a <= 2.) setLevel(2);
    else if(c <= 1) setLevel(3);
    else if(oil() <= 0 || a <= 5.) setLevel(4);
    else if(c <= 2 || a <= 8.) setLevel(5);
    else setLevel(6);
}

int eSmallHouse::upgradeObstacle() const {
    const int c = cultureKinds();
    // Follows the conditions of updateLevel and must change with them. Where one level there has
    // two causes, the order here decides which is reported: water before culture, oil before
    // appeal.
    const double a = appeal();
    if(food() <= 0) return 1;
    if(mWater <= 0) return 0;
    if(c == 0) return 4;
    if(fleece() <= 0) return 2;
    if(a <= 2.) return 5;
    if(c <= 1) return 4;
    if(oil() <= 0) return 3;
    if(a <= 5.) return 5;
    if(c <= 2) return 4;
    if(a <= 8.) return 5;
    return 9;
}

int eSmallHouse::provide(int kind, int amount) {
    // An empty house refuses every kind, maintenance included.
    if(people() <= 0) return 0;
    int taken = 0;
    switch(static_cast<eProvide>(kind)) {
    case eProvide::maintenance: return eBuilding::provide(kind, amount);
    case eProvide::taxes: return collectTaxes(eNumbers::common_housing_tax_mult_d);
    case eProvide::philosophy: taken = provideToStock(philosophyRef(), sCap, amount); break;
    case eProvide::drama: taken = provideToStock(dramaRef(), sCap, amount); break;
    case eProvide::athletics: taken = provideToStock(athleticsRef(), sCap, amount); break;
    case eProvide::competition: taken = provideToStock(competitionRef(), sCap, amount); break;
    case eProvide::water: taken = provideToStock(mWater, sCap, amount); break;
    // The cap follows the present residents: 30 people store up to 60.
    case eProvide::food: taken = provideToStock(foodRef(), 2 * people(), amount); break;
    case eProvide::fleece: taken = provideToStock(fleeceRef(), sCap, amount); break;
    case eProvide::oil: taken = provideToStock(oilRef(), sCap, amount); break;
    case eProvide::health: taken = provideToStock(mHygiene, 100, amount); break;
    case eProvide::security:
        // Only the first visit in a month raises satisfaction; nextMonth clears the flag. The
        // return value is 0 even when the visit counted.
        if(!mWatchmanVisited) {
            mWatchmanVisited = true;
            mSatisfaction = std::clamp(
                    mSatisfaction + eNumbers::watchman_satisfaction_provide_i, 0, 100);
        }
        return 0;
    default: return 0;
    }
    // A delivery can change the level at once, without waiting for the timer in timeChanged.
    updateLevel();
    return taken;
}

void eSmallHouse::nextMonth() {
    // The month's figure must be moved before it is cleared: updateSatisfaction reads last
    // month's, and the 0 lets collectTaxes run again.
    setTaxesPaidLastMonth(taxesPaidThisMonth());
    setTaxesPaidThisMonth(0);
    mWatchmanVisited = false;
    const int p = people();
    // Rounded to the nearest whole number, halves up: 10 people eat 3, a single resident eats
    // nothing.
    setFood(std::max(0, food() - smallHouseRound(p * 0.25)));
    // Use starts at the levels that require the good. When it runs out, the next updateLevel drops
    // the house to level 2 without fleece or to level 4 without oil, if its other needs are still
    // met.
    if(level() >= 3 && p > 0) setFleece(std::max(0, fleece() - 2));
    if(level() >= 5 && p > 0) setOil(std::max(0, oil() - 2));
}

void eSmallHouse::updateSatisfaction() {
    // Moves a tenth of the way towards 100 or 0, cutting fractions: 50 becomes 55 with food and 45
    // without. Because of the cut, a score climbing from below settles at 91, while a score of 100
    // stays there.
    mFoodSatisfaction = ((food() > 0 ? 100 : 0) + 9 * mFoodSatisfaction) / 10;
    mWaterSatisfaction = ((mWater > 0 ? 100 : 0) + 9 * mWaterSatisfaction) / 10;

    eBoardCity* const c = city();
    double rate = 0.;
    if(c) {
        const int workers = c->workforce().workers();
        const int jobs = c->workforce().jobs();
        // No workers means nobody is out of work, so the rate is 1; this also avoids dividing by
        // 0. Surplus jobs do not lift it above 1.
        rate = workers == 0 ? 1. : static_cast<double>(std::min(jobs, workers)) / workers;
    }
    // The fourth power makes unemployment weigh heavily: 90 jobs for 100 workers give 0.6561, so a
    // score of 65.
    const int employment = static_cast<int>(std::trunc(100. * std::pow(rate, 4)));
    mEmploymentSatisfaction = (9 * mEmploymentSatisfaction + employment) / 10;

    const eGameBoard* const board = getBoard();
    const int difficulty = board ? static_cast<int>(board->playerDifficulty(playerId())) : 0;
    const int v = smallHouseTaxValue(difficulty, c ? c->taxLevel() : 3);
    // Maps the range -7 to 7 onto 0 to 100: a table value of 3 gives 1000 / 14, rounded to 71.
    const int taxScore = smallHouseRound((v + 7) * 100. / 14.);
    // A house that paid nothing last month is fully content with taxes, whatever the rate.
    const int taxTarget = taxesPaidLastMonth() != 0 ? taxScore : 100;
    mTaxSatisfaction = (taxTarget + 9 * mTaxSatisfaction) / 10;

    const int m = std::min({mFoodSatisfaction, mWaterSatisfaction, mEmploymentSatisfaction});
    // The worst of the three scores is the target, but it may not lie more than 50 from the tax
    // score: a worst score of 90 with a tax score of 30 gives 80.
    const int target = std::clamp(m, mTaxSatisfaction - 50, mTaxSatisfaction + 50);
    mSatisfaction = (target + 9 * mSatisfaction) / 10;
}

void eSmallHouse::timeChanged(int ms) {
    eGameBoard* const board = getBoard();
    // An empty house is set back to full scores for its next residents. The return skips all the
    // steps below, so the water, hygiene and level timers stand still meanwhile.
    if(people() <= 0) {
        mHygiene = 100;
        if(mPlague && board) board->cureHouse(this);
        mPlague = false;
        mDisgruntled = false;
        mDisgruntledTimer = 1073741823;
        mSatisfaction = 100;
        mFoodSatisfaction = 100;
        mWaterSatisfaction = 100;
        mEmploymentSatisfaction = 100;
        mTaxSatisfaction = 100;
        return;
    }
    // The risk draws use the difficulty factor truncated: 1, 1, 1, 2, 2.
    const int64_t factor = static_cast<int64_t>(difficultyFactor());
    // Multiplied in 64 bits, so a long step cannot overflow. At difficulty 3 a step of 50 ms
    // counts as 100.
    const int64_t risk = factor * ms;

    // 1. Water.
    mWaterTimer = clampedAdd(mWaterTimer, ms);
    if(mWaterTimer > eNumbers::house_water_decrement_period_i) {
        // Starts again from 0, so one call takes at most one unit of water, even after a long
        // step.
        mWaterTimer = 0;
        mWater = std::max(0, mWater - 1);
    }
    // 2. Hygiene.
    mHygieneTimer = clampedAdd(mHygieneTimer, ms);
    if(mHygieneTimer > eNumbers::house_hygiene_decrement_period_i) {
        mHygieneTimer = 0;
        // Between 5 and 15 points, with whole-number division: a water score of 60 and a food
        // score of 90 give 5 + 2 + 0 = 7. The scores are those of an earlier call, as step 7 comes
        // later.
        const int drop = 5 + (100 - mWaterSatisfaction) / 20 + (100 - mFoodSatisfaction) / 20;
        mHygiene = std::max(0, mHygiene - drop);
    }
    // 3. Plague.
    if(mPlague) {
        // At a hygiene of 25 or less the plague does not end by itself. The test also keeps the
        // division below away from 0.
        if(mHygiene > 25) {
            const double top = std::pow(eNumbers::house_heal_plague_period_base_multiplier_d /
                                                mHygiene,
                                        eNumbers::house_heal_plague_period_exponent_d) *
                               eNumbers::house_heal_plague_period_multiplier_d;
            // Takes plain ms, not risk, so difficulty does not change how soon a house recovers.
            if(smallHouseDrawPasses(riskPeriod(top, ms)) && board) {
                board->cureHouse(this);
            }
        }
    } else {
        const double top = riskPower(mHygiene, eNumbers::house_plague_risk_period_base_increment_d,
                                     eNumbers::house_plague_risk_period_exponent_d) *
                           eNumbers::house_plague_risk_period_multiplier_d;
        if(smallHouseDrawPasses(riskPeriod(top, risk)) && board) {
            const eTile* const t = centreTile();
            // Starts far above the limit of 5, so the test below passes unless nearestPlague
            // reports a case close by.
            int distance = 100000;
            if(t) board->nearestPlague(cityId(), t->x(), t->y(), distance);
            if(t && distance > 5) board->startPlague(this);
        }
    }
    // 4. Disgruntlement.
    {
        // A complete sanctuary of god 7 ends disgruntlement at once and keeps it from starting.
        const bool dionysus = hasCompleteSanctuary(7);
        const bool before = mDisgruntled;
        if(mDisgruntled) {
            if(dionysus) {
                mDisgruntled = false;
            } else if(mSatisfaction > 30 && ms > 0) {
                // The higher the satisfaction or the longer the step, the shorter the period and
                // the likelier the draw. The conditions above keep the divisor over 0.
                const int64_t p = eNumbers::house_disgruntled_remove_period_i /
                                  (static_cast<int64_t>(ms) * mSatisfaction);
                if(smallHouseDrawPasses(p)) mDisgruntled = false;
            }
        } else if(!dionysus) {
            const double top =
                    riskPower(mSatisfaction, eNumbers::house_disgruntled_risk_period_base_increment_d,
                              eNumbers::house_disgruntled_risk_period_exponent_d) *
                    eNumbers::house_disgruntled_risk_period_multiplier_d;
            if(smallHouseDrawPasses(riskPeriod(top, risk))) mDisgruntled = true;
        }
        // Runs only when the state has changed in this call, so a lasting mood does not disturb
        // the timer.
        if(before != mDisgruntled) mDisgruntledTimer = 1073741823;
    }
    // 5. Leaving.
    if(!hasCompleteSanctuary(0)) {
        const double top = riskPower(mSatisfaction, eNumbers::house_leave_risk_period_base_increment_d,
                                     eNumbers::house_leave_risk_period_exponent_d) *
                           eNumbers::house_leave_risk_period_multiplier_d;
        // The steps below still run once for the emptied house; the reset at the top comes with
        // the next call.
        if(smallHouseDrawPasses(riskPeriod(top, risk))) leave();
    }
    // 6. Level.
    mLevelTimer = clampedAdd(mLevelTimer, ms);
    if(mLevelTimer > 1000) {
        // Keeps the remainder, unlike the water and hygiene timers, so evaluations do not drift
        // later.
        mLevelTimer -= 1000;
        updateLevel();
    }
    // 7. Satisfaction.
    mSatisfactionTimer = clampedAdd(mSatisfactionTimer, ms);
    if(mSatisfactionTimer > eNumbers::house_satisfaction_update_period_i) {
        mSatisfactionTimer = 0;
        updateSatisfaction();
    }
    // 8. The disgruntled walker.
    if(mDisgruntled && !mDisgruntledWalker) {
        // Advances only while no such walker is out, so the wait for the next one begins when the
        // last is gone.
        mDisgruntledTimer = clampedAdd(mDisgruntledTimer, ms);
        if(mDisgruntledTimer > eNumbers::house_disgruntled_spawn_period_i) {
            mDisgruntledTimer = 0;
            spawnDisgruntled();
        }
    }
    // 9. The sick walker.
    if(mPlague && !mSick) {
        mSickTimer = clampedAdd(mSickTimer, ms);
        if(mSickTimer > eNumbers::house_sick_spawn_period_i) {
            mSickTimer = 0;
            spawnSick();
        }
    }
    // 10. Culture decay.
    eHouseBase::timeChanged(ms);
}

void eSmallHouse::spawnDisgruntled() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    const auto walker = makeDisgruntled(board);
    mDisgruntledWalker = walker.get();
    walker->setBoardCityId(cityId());
    // Differs from the sick walker, which gets the house's city here as well.
    walker->setCityId(-2);
    spawnWalker(walker);
}

void eSmallHouse::spawnSick() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    const auto walker = makeSick(board);
    mSick = walker.get();
    spawnWalker(walker);
    // Without a tile spawnWalker has given the walker no action, and its cities are left unset
    // too.
    if(walker->tile()) {
        walker->setCityId(cityId());
        walker->setBoardCityId(cityId());
    }
}

void eSmallHouse::spawnWalker(const std::shared_ptr<eCharacter>& walker) {
    std::vector<eTile*> roads;
    for(eTile* const t : surroundingTiles()) {
        const eBuildingType type = t->buildingType();
        if(type == eBuildingType::road || type == eBuildingType::avenue) roads.push_back(t);
    }
    // One of the neighbouring road or avenue tiles is drawn at random; the list is tested first
    // because a remainder by 0 is undefined. A house with no road beside it uses its own centre.
    eTile* const tile = roads.empty() ? centreTile() : roads[randomInt() % roads.size()];
    // Without a tile the walker is taken off the board at once.
    walker->changeTile(tile);
    if(!tile) return;
    walker->setAction(makeSelfRef<eSickDisgruntledAction>(walker.get(), this));
}

void eSmallHouse::read(eReadStream& src) {
    eHouseBase::read(src);
    // A common house holds fleece and oil up to 8.
    src.checkRange(fleece(), 0, sCap, "house fleece");
    // The base accepts up to 16 for both kinds of house, so a stock of 12 passes there and fails
    // here.
    src.checkRange(oil(), 0, sCap, "house oil");
    src.readBool(mWatchmanVisited);
    // Satisfaction, water and hygiene within their scales; the timers run
    // from 0 up.
    src.readIntInRange(mSatisfactionTimer, 0, INT32_MAX, "house satisfaction timer");
    src.readIntInRange(mSatisfaction, 0, 100, "house satisfaction");
    src.readIntInRange(mFoodSatisfaction, 0, 100, "house food satisfaction");
    src.readIntInRange(mWaterSatisfaction, 0, 100, "house water satisfaction");
    src.readIntInRange(mEmploymentSatisfaction, 0, 100, "house employment satisfaction");
    src.readIntInRange(mTaxSatisfaction, 0, 100, "house tax satisfaction");
    src.readIntInRange(mWaterTimer, 0, INT32_MAX, "house water timer");
    src.readIntInRange(mHygieneTimer, 0, INT32_MAX, "house hygiene timer");
    src.readIntInRange(mLevelTimer, 0, INT32_MAX, "house level timer");
    src.readIntInRange(mWater, 0, sCap, "house water");
    src.readIntInRange(mHygiene, 0, 100, "house hygiene");
    src.readBool(mPlague);
    src.readBool(mDisgruntled);
    src.readIntInRange(mSickTimer, 0, INT32_MAX, "house sick timer");
    if(src.failed()) return;
    // The callbacks below may run after the house is gone, so they test this weak pointer before
    // touching it. If no self reference is set, the pointer is empty and counts as expired, and
    // the walkers stay unset.
    const std::weak_ptr<eStdSelfRef> self =
            selfRefIsSet() ? weakRef() : std::weak_ptr<eStdSelfRef>();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mSick = c;
    });
    // Stands between the two walker references, as in write; moving it would shift what follows.
    src.readIntInRange(mDisgruntledTimer, 0, INT32_MAX, "house disgruntled timer");
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mDisgruntledWalker = c;
    });
}

void eSmallHouse::write(eWriteStream& dst) const {
    eHouseBase::write(dst);
    dst.writeBool(mWatchmanVisited);
    // The order in this list is the saved layout: read takes the same eleven numbers one by one,
    // so a new value needs the same place in both.
    for(const int v : {mSatisfactionTimer, mSatisfaction, mFoodSatisfaction, mWaterSatisfaction,
                       mEmploymentSatisfaction, mTaxSatisfaction, mWaterTimer, mHygieneTimer,
                       mLevelTimer, mWater, mHygiene}) {
        dst.writeInt(v);
    }
    dst.writeBool(mPlague);
    dst.writeBool(mDisgruntled);
    dst.writeInt(mSickTimer);
    dst.writeCharacterRef(mSick.get());
    dst.writeInt(mDisgruntledTimer);
    dst.writeCharacterRef(mDisgruntledWalker.get());
}
