#pragma once
// Readable names for parametrised tests: gtest allows only letters, digits and underscores, so
// anything else in a case's own words becomes an underscore.
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace TestNames
{

inline std::string CaseName(std::string text)
{
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text.empty() ? std::string("Empty") : text;
}

// A case's words plus its position, for tables whose words may repeat.
template <typename Param>
std::string CaseName(const ::testing::TestParamInfo<Param>& info, const std::string& text)
{
    return CaseName(text) + "_" + std::to_string(info.index);
}

} // namespace TestNames
