#pragma once

// (value + base) ^ exponent, as std::pow gives it. The risks of every
// building and house ask for it each tick with a maintenance, hygiene or
// satisfaction of 0-100 and pow dominated those passes: the values 0-100
// are kept for the last six (base, exponent) pairs asked for, filled anew
// when the tuning changes; other values are computed on the spot.
double riskPower(int value, double base, double exponent);
