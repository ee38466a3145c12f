/*
 * Builds the path text of JSON reading errors, each step extending its parent's path.
 */
#include "foundation/JsonPath.h"

namespace ZembraClicker
{

std::string JsonPath::Member(const std::string& path, std::string_view member)
{
    // A member of the document itself gets no leading dot: "Level", then "Level.Price" below it.
    if (path.empty())
        return std::string(member);
    return path + "." + std::string(member);
}

std::string JsonPath::Element(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

std::string JsonPath::Expected(const std::string& path, std::string_view what)
{
    return (path.empty() ? std::string("document") : path) + ": expected " + std::string(what);
}

} // namespace ZembraClicker
