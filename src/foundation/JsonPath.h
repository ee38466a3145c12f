#pragma once
// The whole path of a value inside a JSON document, as error messages name it
// ("Balance.QuestsInfo[3].Price" style: members joined by dots, list entries by index). The
// document itself is the empty path.
#include <cstddef>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class JsonPath
{
public:
    static std::string Member(const std::string& path, std::string_view member);
    static std::string Element(const std::string& path, std::size_t index);
    // "<path>: expected <what>", the one form every document's reading errors take.
    static std::string Expected(const std::string& path, std::string_view what);
};

} // namespace ZembraClicker
