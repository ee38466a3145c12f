/*
 * Turns the members of one JSON object into typed values. Each Read goes through Find, checks the
 * JSON type, and writes the target only after the checks have passed; a mismatch ends in Fail,
 * which throws with the member's path. The reader holds a reference to the node, so the JSON
 * document must outlive it.
 */
#include "config/ConfigJsonReader.h"

#include <limits>

namespace ZembraClicker
{

ConfigJsonReader::ConfigJsonReader(const nlohmann::json& node, std::string path)
    : _node(node), _path(std::move(path))
{
    if (!_node.is_object())
        throw ConfigFormatError((_path.empty() ? std::string("document") : _path) + ": expected an object");
}

std::string ConfigJsonReader::MemberPath(std::string_view member) const
{
    // Root members go without a leading dot; below the root, "GameItems[3]" and "Speed" give
    // "GameItems[3].Speed".
    if (_path.empty())
        return std::string(member);
    return _path + "." + std::string(member);
}

const nlohmann::json* ConfigJsonReader::Find(std::string_view member) const
{
    auto it = _node.find(member);
    // An explicit null counts as missing, so callers keep the value they already have.
    if (it == _node.end() || it->is_null())
        return nullptr;
    return &*it;
}

int ConfigJsonReader::ToInt(const nlohmann::json& node, std::string_view member) const
{
    // Large unsigned values need their own branch: read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and pass the range check. Callers have already made
    // sure that the node is an integer.
    if (node.is_number_unsigned())
    {
        auto number = node.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Fail(member, "an integer that fits 32 bits");
        return static_cast<int>(number);
    }
    auto number = node.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(member, "an integer that fits 32 bits");
    return static_cast<int>(number);
}

void ConfigJsonReader::Fail(std::string_view member, std::string_view expected) const
{
    throw ConfigFormatError(MemberPath(member) + ": expected " + std::string(expected));
}

void ConfigJsonReader::Read(std::string_view member, int& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    // A number written with a fraction, even 5.0, is stored as floating point and is refused here.
    if (!found->is_number_integer())
        Fail(member, "an integer");
    value = ToInt(*found, member);
}

void ConfigJsonReader::Read(std::string_view member, float& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    // Integers pass too, so 2 reads as 2.0f.
    if (!found->is_number())
        Fail(member, "a number");
    value = static_cast<float>(found->get<double>());
}

void ConfigJsonReader::Read(std::string_view member, bool& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    if (!found->is_boolean())
        Fail(member, "true or false");
    value = found->get<bool>();
}

void ConfigJsonReader::Read(std::string_view member, std::string& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    if (!found->is_string())
        Fail(member, "a string");
    value = found->get<std::string>();
}

void ConfigJsonReader::Read(std::string_view member, BigInt& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    // A bare JSON number such as 1500 is refused; the amount has to be quoted.
    if (!found->is_string())
        Fail(member, "a money amount as a string (\"1500\", \"25K\")");
    value = BigInt::Parse(found->get_ref<const std::string&>());
}

void ConfigJsonReader::Read(std::string_view member, std::vector<float>& value) const
{
    const nlohmann::json* found = Find(member);
    if (found == nullptr)
        return;
    if (!found->is_array())
        Fail(member, "an array of numbers");
    // Collected aside, so a bad element throws before the record's list is touched. An empty array
    // does replace the default list, unlike a missing member.
    std::vector<float> numbers;
    numbers.reserve(found->size());
    for (const auto& element : *found)
    {
        if (!element.is_number())
            Fail(member, "an array of numbers");
        numbers.push_back(static_cast<float>(element.get<double>()));
    }
    value = std::move(numbers);
}

} // namespace ZembraClicker
