#include "events/ewarning.h"

#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

void eWarning::write(eWriteStream& dst) const {
    mDate.write(dst);
    dst.writeBool(mFired);
    dst.writeInt(mMonths);
}

void eWarning::read(eReadStream& src) {
    mDate.read(src);
    src.readBool(mFired);
    int32_t months = 0;
    src.readInt(months);
    if(src.failed()) return;
    // Warnings are placed this many months back from their event's date.
    if(months < 0) {
        src.fail("warning months " + std::to_string(months) + " below 0");
        return;
    }
    mMonths = months;
}
