#pragma once

#include <memory>
#include <string>

struct eDate;
class eGameBoard;
class eReadStream;
class eWriteStream;

// What a goal measures.
enum class eEpisodeGoalType {
    population = 0,
    treasury = 1,
    sanctuary = 2,
    military = 3,
    quest = 4,
    slayMonster = 5,
    cityStatus = 6,
    housing = 7,
    setAside = 8,
    surviveUntil = 9,
    deadline = 10,
    allies = 11,
    yearlyProduction = 12,
    yearlyDrachmas = 13,
    monument = 14,
    hippodrome = 15
};

// One goal of an episode: what is measured (type), on what (target, -1
// any), a second parameter, the amount required and the last measure. The
// episode is won when every goal's value reaches its required amount.
class eEpisodeGoal {
public:
    // Goal types 9 and 10 hold a date: day, month and year in target,
    // secondary and required. An episode's own goal holds a span counted
    // from the episode's start in these fields; the board's copy holds the
    // finish date.
    static constexpr int sSurviveUntil = 9;
    static constexpr int sDeadline = 10;
    // A single good that has a name: what a set-aside or yearly production
    // goal may name.
    static bool singleResource(int value);

    int type = 0;
    int target = 0;
    int secondary = 0;
    int required = 0;
    int value = 0;
    // Set-aside goods only: the stock last measured; not saved.
    int stock = 0;

    // A goal with a date (types 9 and 10).
    bool hasDate() const { return type == sSurviveUntil || type == sDeadline; }
    // The value at which the goal counts as met: the required amount, or 1
    // for a date goal, whose required field holds the year of its date.
    int threshold() const { return hasDate() ? 1 : required; }
    // A goal counts as met when its measured value reaches its threshold.
    bool met() const { return value >= threshold(); }

    // The five saved fields, type to value. Reading checks the type and the
    // target and parameter the type later looks up.
    void read(eReadStream& src);
    void write(eWriteStream& dst) const;

    // The goal as the board holds it once the episode starts on start: a
    // copy in which a date goal's span has become its finish date (the
    // years, then the months, then the days added to start).
    std::shared_ptr<eEpisodeGoal> startedCopy(const eDate& start) const;

    // Measures the goal on the board for the human player, stores the
    // measure and tells the player in a tip when the goal becomes met or
    // stops being met. A passed deadline loses the episode.
    void update(eGameBoard& board);

    // The description shown on the introduction and victory screens.
    std::string text(bool colonyEpisode, bool atlantean, eGameBoard& board) const;
    // The progress line.
    std::string statusText(eGameBoard& board) const;

private:
    int measure(eGameBoard& board, int player) const;
};

// The short name of a goal type (game text 194); "" for other values.
std::string episodeGoalTypeName(int type);
