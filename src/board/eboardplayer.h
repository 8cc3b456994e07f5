#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/edate.h"
#include "board/eresourcetype.h"

class eGameBoard;
class eGameEvent;
class eBoardCity;
class eWorldCity;
class eReadStream;
class eWriteStream;

// A god quest in progress: the god, which of its two quests and the hero
// it needs.
struct eGodQuest {
    int god = 13;
    int quest = 0;
    // The hero of the chief god's first quest.
    int hero = 4;
};

// A player who owns cities on the board: the treasury and its yearly
// books, the debt date, god quests and, for computer-run players, the
// monthly economy.
class eBoardPlayer {
public:
    // Amounts per booking category: 0-5 income, 6-10 expenses (8
    // construction).
    using eFinances = std::array<int, 11>;

    eBoardPlayer(int playerId, eGameBoard* board);

    eGameBoard* board() const { return mBoard; }
    int playerId() const { return mPlayerId; }
    int difficulty() const { return mDifficulty; }
    void setDifficulty(int d) { mDifficulty = d; }

    std::vector<eGodQuest>& godQuests() { return mGodQuests; }
    std::vector<int>& slainMonsters() { return mSlainMonsters; }
    std::vector<eGameEvent*>& godQuestEvents() { return mGodQuestEvents; }
    std::vector<eGameEvent*>& conquestEvents() { return mConquestEvents; }
    std::vector<eGameEvent*>& receivedRequests() { return mReceivedRequests; }
    std::vector<eGameEvent*>& troopsRequests() { return mTroopsRequests; }

    int treasury() const { return mTreasury; }
    // Sets the treasury without booking (loading, episode start).
    void setTreasury(int t) { mTreasury = t; }
    const eDate& debtDate() const { return mDebtDate; }
    void setDebtDate(const eDate& d) { mDebtDate = d; }
    int lastMonthTreasury() const { return mLastMonthTreasury; }
    int monthsWithoutProgress() const { return mMonthsWithoutProgress; }
    void setMonthsWithoutProgress(int m) { mMonthsWithoutProgress = m; }
    int ticksSinceGodHelpAttack() const { return mTicksSinceGodHelpAttack; }
    void setTicksSinceGodHelpAttack(int t) { mTicksSinceGodHelpAttack = t; }
    const eFinances& lastYearFinances() const { return mLastYearFinances; }
    const eFinances& thisYearFinances() const { return mThisYearFinances; }

    // Books the amount in the category (income added, expenses subtracted,
    // so spending passed as a negative amount accumulates as a positive
    // expense), changes the treasury, records the debt date when it turns
    // negative and counts the human player's drachmas in the board's
    // yearly statistics.
    void addDrachmas(int amount, int category);
    // The board's tick: the ticks since the last god help attack grow.
    void incTime(int by);
    // The start of a month, and the board's first tick (firstTick): a
    // board that starts in January keeps what was booked before its first
    // tick in this year's record, which only a new year moves to last
    // year's.
    void monthlyUpdate(bool firstTick = false);

    // The computer player's monthly economy.
    void sendGifts();
    // Gives one batch of the good from the city to the target when the
    // city holds a surplus of it; true when it gave.
    bool giftIfSurplus(eResourceType type, eBoardCity& city,
                       const std::shared_ptr<eWorldCity>& target);
    // Asks the first ally that likes this player for drachmas on behalf of
    // the city; true when one was asked.
    bool askAlliesForMoney(int cityId);

    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

private:
    bool isHuman() const;
    // The world cities off this board owned by another player of this
    // player's team, in world order.
    std::vector<std::shared_ptr<eWorldCity>> allies() const;
    // Builds what the plans of the player's cities allow; true when a
    // district was built.
    bool buildPlans();

    eGameBoard* const mBoard;
    int mPlayerId;
    int mDifficulty = 0;
    std::vector<eGodQuest> mGodQuests;
    std::vector<int> mSlainMonsters;
    std::vector<eGameEvent*> mGodQuestEvents;
    std::vector<eGameEvent*> mConquestEvents;
    std::vector<eGameEvent*> mReceivedRequests;
    std::vector<eGameEvent*> mTroopsRequests;
    int mTreasury = 2500;
    eDate mDebtDate;
    int mLastMonthTreasury = 2500;
    int mMonthsWithoutProgress = -1;
    int mTicksSinceGodHelpAttack = 10000000;
    eFinances mLastYearFinances{};
    eFinances mThisYearFinances{};
};

void writeFinanceRecord(eWriteStream& dst, const eBoardPlayer::eFinances& f);
void readFinanceRecord(eReadStream& src, eBoardPlayer::eFinances& f);
