#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/estdselfref.h"

class eGameBoard;

// Base of every dated or triggered game event. Every event is in the
// board's event registry while it exists.
class eGameEvent : public eStdSelfRef {
public:
    // Joins the board's event list.
    eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board);
    ~eGameEvent() override;

    eCityId cityId() const { return mCityId; }
    int type() const { return mType; }
    int branch() const { return mBranch; }
    eGameBoard* board() const { return mBoard; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    const eDate& date() const { return mDate; }
    void setDate(const eDate& d) { mDate = d; }

private:
    const eCityId mCityId;
    const int mType;
    const int mBranch;
    eGameBoard* const mBoard;
    int mIoId = -1;
    eDate mDate;
};
