#pragma once

class eGameBoard;
class eReadStream;
class eWriteStream;

// A small timed job the board runs after a number of ticks.
class ePlannedAction {
public:
    ePlannedAction(int type, bool repeat, int period)
        : mType(type), mRepeat(repeat), mPeriod(period) {}
    virtual ~ePlannedAction() = default;

    virtual void run(eGameBoard& board) = 0;
    virtual void read(eReadStream& src, eGameBoard& board);
    virtual void write(eWriteStream& dst) const;

    int type() const { return mType; }
    bool repeat() const { return mRepeat; }
    int period() const { return mPeriod; }
    bool finished() const { return mFinished; }
    void setFinished(bool f) { mFinished = f; }
    // Ticks accumulated towards the next run.
    int elapsed() const { return mElapsed; }
    void setElapsed(int e) { mElapsed = e; }

private:
    const int mType;
    bool mRepeat;
    int mPeriod;
    bool mFinished = false;
    int mElapsed = 0;
};
