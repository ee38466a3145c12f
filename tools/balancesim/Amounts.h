#pragma once
// Money on the state line is exact decimal digits of any length: these compare them without
// rounding and turn them into doubles for charts and ratios.
#include <string>

namespace BalanceSim
{

// a < b for two non-negative amounts written as decimal digits (leading zeros allowed).
bool AmountLess(const std::string& a, const std::string& b);
// The amount as a double (infinite past the double range, 0 for anything that is not digits).
double AmountValue(const std::string& digits);

} // namespace BalanceSim
