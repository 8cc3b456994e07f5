#pragma once

class eReadStream;
class eWriteStream;

// Amounts of the five building materials of monuments, always in this
// order: wood (0x2000), marble (0x8000), sculpture (0x20000), orichalc
// (0x40000), black marble (0x80000).
struct eSanctCost {
    int wood = 0;
    int marble = 0;
    int sculpture = 0;
    int orichalc = 0;
    int blackMarble = 0;

    eSanctCost& operator+=(const eSanctCost& o) {
        wood += o.wood;
        marble += o.marble;
        sculpture += o.sculpture;
        orichalc += o.orichalc;
        blackMarble += o.blackMarble;
        return *this;
    }
    eSanctCost& operator-=(const eSanctCost& o) {
        wood -= o.wood;
        marble -= o.marble;
        sculpture -= o.sculpture;
        orichalc -= o.orichalc;
        blackMarble -= o.blackMarble;
        return *this;
    }
    bool operator==(const eSanctCost&) const = default;

    // The five amounts as five int32, in column order.
    void read(eReadStream& src);
    void write(eWriteStream& dst) const;
    // Some column is below zero.
    bool anyNegative() const {
        return wood < 0 || marble < 0 || sculpture < 0 || orichalc < 0 || blackMarble < 0;
    }

    // Every column at least the other's.
    bool covers(const eSanctCost& o) const {
        return wood >= o.wood && marble >= o.marble && sculpture >= o.sculpture &&
               orichalc >= o.orichalc && blackMarble >= o.blackMarble;
    }
};
