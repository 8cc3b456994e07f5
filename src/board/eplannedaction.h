#pragma once

#include <memory>
#include <vector>

class eGameBoard;
class eReadStream;
class eWriteStream;

// A small timed job the board runs after a number of ticks. Type ids: 0
// regrowing a cut forest, 1 the monument of a new colony.
class ePlannedAction {
public:
    ePlannedAction(int type, bool repeat, int period)
        : mType(type), mRepeat(repeat), mPeriod(period) {}
    virtual ~ePlannedAction() = default;

    virtual void run(eGameBoard& board) = 0;
    // Byte repeat, int32 period, byte finished, int32 elapsed; subclasses
    // add their own fields after. Reading fails the stream for a period
    // below 1.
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

// The empty action of a type id, to be read into; null for an unknown id.
std::unique_ptr<ePlannedAction> createPlannedAction(int type);

// The board's list: an int32 count, then per action its int32 type id and
// its fields.
void writePlannedActions(eWriteStream& dst,
                         const std::vector<std::unique_ptr<ePlannedAction>>& actions);
// Reads the list written above and appends the actions to the board's.
// An unknown type id or a bad period fails the stream; false then, and
// nothing more is appended.
bool readPlannedActions(eReadStream& src, eGameBoard& board);
