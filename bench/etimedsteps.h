/*
 * Wraps the real board steps and forwards each call to them, adding the wall time of the five
 * working steps to a separate sum in milliseconds. The state counter and the lost-episode query
 * pass through untimed.
 */
#pragma once

#include "emssince.h"
#include "ui/game/eframeboardsteps.h"

// The board's steps of the game view's clock, each timed.
class eTimedSteps final : public eFrameBoardSteps {
public:
    explicit eTimedSteps(eGameBoard& board) : mSteps(board) {}

    void incStateCounter() override { mSteps.incStateCounter(); }
    void scheduleHeatMapTasks() override { timed(heatMaps, [this] { mSteps.scheduleHeatMapTasks(); }); }
    void finishTasks() override { timed(finish, [this] { mSteps.finishTasks(); }); }
    bool episodeLost() const override { return mSteps.episodeLost(); }
    void incTime(int by) override { timed(tick, [this, by] { mSteps.incTime(by); }); }
    void clearPendingDeletes() override { timed(deletes, [this] { mSteps.clearPendingDeletes(); }); }
    void waitForWorkers() override { timed(wait, [this] { mSteps.waitForWorkers(); }); }

    double total() const { return heatMaps + finish + tick + deletes + wait; }

    // The sums grow over all calls and are not reset here, so an average needs the caller's own
    // frame count.
    double heatMaps = 0;
    double finish = 0;
    double tick = 0;
    double deletes = 0;
    double wait = 0;

private:
    // The sum is passed by reference, so each step names the field it adds to.
    template <typename F>
    void timed(double& sum, F&& f) {
        const auto start = eClock::now();
        f();
        sum += msSince(start);
    }

    eBoardFrameSteps mSteps;
};
