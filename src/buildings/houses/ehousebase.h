#pragma once

#include <vector>

#include "buildings/ebuilding.h"

class eBoardCity;

// The common base of the two kinds of dwelling: the inhabitants, the level
// reached, the goods in stock and the culture coverage. It keeps its city's
// population and vacancy counters exact whenever people or level change.
class eHouseBase : public eBuilding {
public:
    // Adds capacities[0] to the city's vacancies.
    eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
               const std::vector<int>& capacities, eCityId cityId);
    // Withdraws the residents and the remaining vacancies from the city.
    ~eHouseBase() override;

    // Sets the residents; the city's population and vacancies follow. An
    // empty house stops burning. Callers keep 0 <= n <= capacity.
    void setPeople(int n);
    // Sets the level, limited to the capacity table; residents above the
    // new capacity leave the population.
    void setLevel(int level);
    // All residents leave the house at once; nothing for an empty house.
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
