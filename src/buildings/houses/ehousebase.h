#pragma once

#include <vector>

#include "buildings/ebuilding.h"

class eBoardCity;
class eTileBase;

// The common base of the two kinds of dwelling: the inhabitants, the level
// reached, the goods in stock and the culture coverage. It keeps its city's
// population and vacancy counters exact whenever people or level change.
class eHouseBase : public eBuilding {
public:
    // Adds capacities[0] to the city's vacancies (not while the board's
    // bookkeeping is paused).
    eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
               const std::vector<int>& capacities, eCityId cityId);
    // Withdraws the residents and the remaining vacancies from the city.
    ~eHouseBase() override;

    std::shared_ptr<eTexture> getTexture(int size) const override = 0;
    // Culture coverage decays while the house is inhabited.
    void timeChanged(int ms) override;
    // Taxes paid this month, taxes paid last month, level, people (both
    // through their setters, people kept within the capacity), the three
    // goods, the four culture counters and the culture timer. A stock,
    // counter or timer outside what play gives fails the stream.
    void read(eReadStream& src) override;

    // The most of each stock any house kind holds: food 2 x 60 people in a
    // common house, fleece and oil 16 in an elite house, 8 of each
    // culture coverage.
    static constexpr int sMaxFood = 120;
    static constexpr int sMaxGoods = 16;
    static constexpr int sMaxCulture = 8;
    void write(eWriteStream& dst) const override;

    // What keeps the house from its next level: 0 water, 1 food, 2 fleece,
    // 3 oil, 4 culture kinds, 5 appeal, 6 wine, 7 arms, 8 horses, 9
    // nothing (top level). The info panel shows text 127 at
    // upgradeObstacleText.
    virtual int upgradeObstacle() const = 0;

    // Sets the residents; the city's population and vacancies follow. An
    // empty house stops burning. Callers keep 0 <= n <= capacity.
    void setPeople(int n);
    // Sets the level, limited to the capacity table; residents above the
    // new capacity leave the population.
    void setLevel(int level);
    // Every resident leaves at once: they count as emigrants and walk, as
    // one departing settler, to the nearest border of the city's territory
    // or of the board (gone at once when there is no way).
    void leave();

    int people() const { return mPeople; }
    int level() const { return mLevel; }
    const std::vector<int>& capacities() const { return mCapacities; }
    int capacity() const;
    // capacity() - people().
    int vacancies() const { return capacity() - mPeople; }

    int taxesPaidThisMonth() const { return mPaidTaxes; }
    void setTaxesPaidThisMonth(int t) { mPaidTaxes = t; }
    int taxesPaidLastMonth() const { return mPaidTaxesLastMonth; }
    void setTaxesPaidLastMonth(int t) { mPaidTaxesLastMonth = t; }

    int food() const { return mFood; }
    void setFood(int f) { mFood = f; }
    int fleece() const { return mFleece; }
    void setFleece(int f) { mFleece = f; }
    int oil() const { return mOil; }
    void setOil(int o) { mOil = o; }
    int cultureTime() const { return mCultureTime; }
    int philosophy() const { return mPhilosophy; }
    void setPhilosophy(int v) { mPhilosophy = v; }
    int drama() const { return mDrama; }
    void setDrama(int v) { mDrama = v; }
    int athletics() const { return mAthletics; }
    void setAthletics(int v) { mAthletics = v; }
    int competition() const { return mCompetition; }
    void setCompetition(int v) { mCompetition = v; }
    // How many of the four coverage counters are above 0.
    int cultureKinds() const;

protected:
    // The house's city on the board, null when the board has none.
    eBoardCity* city() const;

    // A good or service offered to the stock: nothing when the stock is at
    // or above the cap; else as much as fits (a negative offer counts as
    // 0). Returns what was taken.
    static int provideToStock(int& stock, int cap, int amount);
    // The culture counters and goods the provide operations fill.
    int& philosophyRef() { return mPhilosophy; }
    int& dramaRef() { return mDrama; }
    int& athleticsRef() { return mAthletics; }
    int& competitionRef() { return mCompetition; }
    int& foodRef() { return mFood; }
    int& fleeceRef() { return mFleece; }
    int& oilRef() { return mOil; }

    // The monthly tax collection with the house kind's multiplier; the
    // amount collected (0 when already taxed this month, without a palace
    // or with a cursed one).
    int collectTaxes(double multiplier);

private:
    int mPaidTaxes = 0;
    int mPaidTaxesLastMonth = 0;
    int mLevel = 0;
    int mPeople = 0;
    int mFood = 0;
    int mFleece = 0;
    int mOil = 0;
    int mCultureTime = 0;
    int mPhilosophy = 0;
    int mDrama = 0;
    int mAthletics = 0;
    int mCompetition = 0;
    const std::vector<int> mCapacities;
};

// The index in game text group 127 of an upgrade obstacle code 0-9; -1 for
// any other code.
int upgradeObstacleText(int code);

// The target of residents leaving the city, tested on a worker's copy: one
// of the tile's four edge neighbours is missing (the board's edge) or
// belongs to another city.
bool isCityBorderTile(const eTileBase* tile);
