#include "board/edate.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "text/egametexts.h"

int daysInMonth(int month) {
    switch(month) {
    case 1: return 28;
    case 3:
    case 5:
    case 8:
    case 10: return 30;
    default: return 31;
    }
}

int eDate::nextYear(int y) {
    if(y >= INT32_MAX - 1) return y;
    return y == -1 ? 1 : y + 1;
}

int eDate::previousYear(int y) {
    if(y <= INT32_MIN + 1) return y;
    return y == 1 ? -1 : y - 1;
}

int eDate::yearsBetween(int from, int to) {
    // Year 1 is index 0 and year -1 index -1: the indices have no gap.
    const auto index = [](int64_t y) { return y > 0 ? y - 1 : y; };
    const int64_t d = index(to) - index(from);
    if(d > INT32_MAX) return INT32_MAX;
    if(d < INT32_MIN) return INT32_MIN;
    return static_cast<int>(d);
}

int eDate::addYears(int y, int n) {
    int64_t r = static_cast<int64_t>(y) + n;
    if(y < 0 && r >= 0) r++;
    else if(y > 0 && r <= 0) r--;
    // The two extreme values are no calendar years for the date reader.
    if(r > INT32_MAX - 1) r = INT32_MAX - 1;
    if(r < INT32_MIN + 1) r = INT32_MIN + 1;
    return static_cast<int>(r);
}

void eDate::stepMonths(int n) {
    // Whole years at once, so that a huge count costs nothing more.
    const int64_t total = static_cast<int64_t>(month) + n;
    int64_t years = total / 12;
    int64_t m = total % 12;
    if(m < 0) {
        m += 12;
        years--;
    }
    month = static_cast<int32_t>(m);
    year = addYears(year, static_cast<int>(std::clamp<int64_t>(years, INT32_MIN, INT32_MAX)));
}

void eDate::addMonths(int n) {
    stepMonths(n);
    const int l = daysInMonth(month);
    if(day > l) day = l;
}

void eDate::addDays(int n, bool& monthChanged, bool& yearChanged) {
    if(n < 0) {
        if(n == INT32_MIN) n++;
        subDays(-n, monthChanged, yearChanged);
        return;
    }
    // Without leap years 365 days are exactly one year: whole years at
    // once, so that a huge count costs nothing more.
    if(n >= 365) {
        year = addYears(year, n / 365);
        n %= 365;
        monthChanged = true;
        yearChanged = true;
    }
    // Iterative form of: fill up the month, move to day 1 of the next month,
    // add what is left.
    while(true) {
        const int l = daysInMonth(month);
        const int64_t s = static_cast<int64_t>(day) + n;
        if(s <= l) {
            day = static_cast<int32_t>(s);
            return;
        }
        day = 1;
        monthChanged = true;
        if(month == 11) {
            month = 0;
            yearChanged = true;
            year = addYears(year, 1);
        } else {
            month++;
        }
        const int64_t rest = s - l - 1;
        if(rest <= 0) return;
        // The remaining days are added to day 1 of the new month.
        n = static_cast<int>(rest);
    }
}

void eDate::subDays(int n, bool& monthChanged, bool& yearChanged) {
    if(n < 0) {
        if(n == INT32_MIN) n++;
        addDays(-n, monthChanged, yearChanged);
        return;
    }
    if(n >= 365) {
        year = addYears(year, -(n / 365));
        n %= 365;
        monthChanged = true;
        yearChanged = true;
    }
    while(true) {
        if(static_cast<int64_t>(day) - n > 0) {
            day -= n;
            return;
        }
        const int oldDay = day;
        if(month == 0) {
            month = 11;
            yearChanged = true;
            year = addYears(year, -1);
        } else {
            month--;
        }
        day = daysInMonth(month);
        monthChanged = true;
        const int64_t rest = static_cast<int64_t>(n) - oldDay;
        if(rest <= 0) return;
        n = static_cast<int>(rest);
    }
}

void eDate::addDays(int n) {
    bool m = false;
    bool y = false;
    addDays(n, m, y);
}

void eDate::subDays(int n) {
    bool m = false;
    bool y = false;
    subDays(n, m, y);
}

int64_t eDate::dayNumber() const {
    // Years counted without a year 0: year 1 is index 0, year -1 index -1.
    const int64_t yearIndex = year > 0 ? int64_t(year) - 1 : int64_t(year);
    int64_t days = yearIndex*365;
    const int m = month < 0 ? 0 : month > 11 ? 11 : month;
    for(int i = 0; i < m; i++) days += daysInMonth(i);
    return days + day - 1;
}

int eDate::daysBetween(const eDate& other) const {
    const int64_t d = std::llabs(dayNumber() - other.dayNumber());
    return d > INT32_MAX ? INT32_MAX : static_cast<int>(d);
}

std::string eDate::toString() const {
    const int era = year >= 0 ? 1 : 0;
    const int64_t absYear = std::llabs(static_cast<int64_t>(year));
    return std::to_string(day) + "  " + gameText(25, month) + "  " +
           std::to_string(absYear) + "  " + gameText(20, era);
}

void eDate::write(eWriteStream& dst) const {
    dst.writeInt(day);
    dst.writeInt(month);
    dst.writeInt(year);
}

void eDate::read(eReadStream& src) {
    int32_t d = 1;
    int32_t m = 0;
    int32_t y = -1500;
    src.readInt(d);
    src.readInt(m);
    src.readInt(y);
    if(src.failed()) return;
    // A date the calendar cannot step from fails the load: the calendar
    // would index month tables, overflow or walk a huge day count.
    if(m < 0 || m > 11) {
        src.fail("date month " + std::to_string(m) + " outside 0-11");
        return;
    }
    if(d < 1 || d > daysInMonth(m)) {
        src.fail("date day " + std::to_string(d) + " outside 1-" +
                 std::to_string(daysInMonth(m)) + " of month " + std::to_string(m));
        return;
    }
    // Year 0 is no calendar year, but a campaign imported from a file that
    // ends early starts in it and is saved so: the calendar steps from it
    // to year 1.
    if(!src.checkRange(y, INT32_MIN + 1, INT32_MAX - 1, "date year")) return;
    day = d;
    month = m;
    year = y;
}

std::strong_ordering eDate::operator<=>(const eDate& o) const {
    if(const auto c = year <=> o.year; c != 0) return c;
    if(const auto c = month <=> o.month; c != 0) return c;
    return day <=> o.day;
}
