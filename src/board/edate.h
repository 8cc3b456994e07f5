#pragma once

#include <compare>
#include <cstdint>
#include <string>

class eReadStream;
class eWriteStream;

// Length of a month 0-11; any other value counts as a 31-day month.
int daysInMonth(int month);

// A calendar date: no year 0 (year -1 is followed by year 1), no leap years.
struct eDate {
    eDate() = default;
    eDate(int d, int m, int y) : day(d), month(m), year(y) {}

    int32_t day = 1;     // 1 .. length of the month
    int32_t month = 0;   // 0-11
    int32_t year = -1500; // negative before the era, 0 only as read

    // Saved years lie within INT32_MIN + 1 .. INT32_MAX - 1 (year 0, which
    // play never makes, is read as it stands: an imported campaign may
    // start there); stepping the calendar stops at these ends, so play
    // never makes a date the reader refuses.

    // The year after / before y, skipping year 0; the ends above (and
    // years beyond them) follow themselves.
    static int nextYear(int y);
    static int previousYear(int y);
    // Calendar years from year `from` to year `to`, counted without a year
    // 0 (from -1 to 1 is one year); negative when `to` comes first.
    static int yearsBetween(int from, int to);
    // The year n calendar years after year y (before it for negative n),
    // skipping year 0; kept within the years a saved date may hold
    // (INT32_MIN + 1 to INT32_MAX - 1).
    static int addYears(int y, int n);

    // Steps n months forward (n > 0) or back, one month at a time: month
    // 11 is followed by month 0 of the next year (year -1 by year 1). The
    // day is left as it is, even beyond the new month's length.
    void stepMonths(int n);
    // stepMonths, then the day is clamped to the new month's length.
    void addMonths(int n);

    // Adds (subtracts) n days, whole years of 365 days at once. The flags
    // are only ever set to true, never cleared: the caller resets them
    // first.
    void addDays(int n, bool& monthChanged, bool& yearChanged);
    void subDays(int n, bool& monthChanged, bool& yearChanged);
    void addDays(int n);
    void subDays(int n);

    // Ordinal number of the day counted from day 1, month 0, year 1
    // (which is 0); earlier dates are negative.
    int64_t dayNumber() const;

    // Days between the two dates, never negative, in either order.
    int daysBetween(const eDate& other) const;

    // "<day>  <month name>  <|year|>  <era>", texts from the game texts.
    std::string toString() const;

    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

    bool operator==(const eDate& o) const = default;
    std::strong_ordering operator<=>(const eDate& o) const;
};
