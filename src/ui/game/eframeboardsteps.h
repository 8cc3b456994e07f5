#pragma once

class eGameBoard;

// The board steps of one round of the game view's clock. The view drives
// the board's own (eBoardFrameSteps); tests count the calls.
class eFrameBoardSteps {
public:
    virtual ~eFrameBoardSteps() = default;
    // Stamps the round for the workers' copies of the board.
    virtual void incStateCounter() = 0;
    virtual void scheduleHeatMapTasks() = 0;
    // Hands every finished worker task to its requester.
    virtual void finishTasks() = 0;
    virtual bool episodeLost() const = 0;
    virtual void incTime(int by) = 0;
    virtual void clearPendingDeletes() = 0;
    virtual void waitForWorkers() = 0;
};

// The steps of a live board.
class eBoardFrameSteps final : public eFrameBoardSteps {
public:
    explicit eBoardFrameSteps(eGameBoard& board) : mBoard(board) {}

    void incStateCounter() override;
    void scheduleHeatMapTasks() override;
    void finishTasks() override;
    bool episodeLost() const override;
    void incTime(int by) override;
    void clearPendingDeletes() override;
    void waitForWorkers() override;

private:
    eGameBoard& mBoard;
};

// Clears the board's building bookkeeping for its life (buildings made or
// dropped meanwhile register nowhere) and sets it again however the scope
// ends: the frame's drawing part runs inside one.
class eBookkeepingPause {
public:
    explicit eBookkeepingPause(eGameBoard& board);
    ~eBookkeepingPause();
    eBookkeepingPause(const eBookkeepingPause&) = delete;
    eBookkeepingPause& operator=(const eBookkeepingPause&) = delete;

private:
    eGameBoard& mBoard;
};
