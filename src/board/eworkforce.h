#pragma once

#include "board/eintmath.h"

class eBoardCity;
class eGameBoard;

// A city's employment record: the workers its population yields and the
// jobs its employing buildings offer.
class eWorkforce {
public:
    eWorkforce(int* population, eBoardCity* city, eGameBoard* board)
        : mPopulation(population), mCity(city), mBoard(board) {}

    // Population times the worker fraction of the city's wage level and its
    // owner's difficulty, truncated.
    int workers() const;
    // min(jobs, workers) times the wage factors, truncated.
    int wages() const;

    int jobs() const { return mJobs; }
    void setJobs(int jobs) { mJobs = jobs; }
    void addJobs(int n) { mJobs = clampedAdd(mJobs, n); }

private:
    int* const mPopulation;
    eBoardCity* const mCity;
    eGameBoard* const mBoard;
    int mJobs = 0;
};

// The fraction of the population that works, by wage level 0-5 and
// difficulty 0-4; 0 for a wage level outside the table, the first column
// for a difficulty outside it.
double workerFraction(int wageLevel, int difficulty);
// Wage factor by wage level 0-5; 0 outside.
double wageFactor(int wageLevel);
