/*
 * Orders digit strings by stripped length and then by character, and folds them digit by digit
 * into a double.
 */
#include "Amounts.h"

#include <algorithm>
#include <cmath>

namespace BalanceSim
{

namespace
{
std::string Trimmed(const std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}
} // namespace

bool AmountLess(const std::string& a, const std::string& b)
{
    const std::string left = Trimmed(a);
    const std::string right = Trimmed(b);
    // Without leading zeros the longer number is the larger, so 099 is below 100; equal lengths
    // compare correctly as text.
    if (left.size() != right.size())
        return left.size() < right.size();
    return left < right;
}

double AmountValue(const std::string& digits)
{
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0.0;
    double value = 0.0;
    for (char c : digits)
        value = value * 10.0 + (c - '0');
    return value;
}

} // namespace BalanceSim
