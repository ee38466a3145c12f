#pragma once
// Turns records into JSON text and back through nlohmann-json. A record type takes part by
// providing to_json/from_json next to it (found by argument-dependent lookup); enums are written
// as member names by those functions. Nothing here throws: a text that cannot be read gives
// nothing (or false) and the reason.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace PlixEngine
{

class JsonSerializerPlix
{
public:
    static constexpr int FormattedIndent = 4;
    // nlohmann's indent for one line without breaks.
    static constexpr int SingleLineIndent = -1;

    template <typename T> static std::string SerializeWithFormatting(const T& object)
    {
        return Dump(object, FormattedIndent);
    }

    // One line: no indentation and no line breaks.
    template <typename T> static std::string SerializeNoFormatting(const T& object)
    {
        return Dump(object, SingleLineIndent);
    }

    template <typename T>
    static std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr)
    {
        T value{};
        if (!DeserializeInto(text, value, error))
            return std::nullopt;
        return std::optional<T>(std::move(value));
    }

    // Reads the text over an existing object, so members the text lacks keep the values the
    // caller gave them. On failure the object may be half written and should be dropped.
    template <typename T>
    static bool DeserializeInto(std::string_view text, T& target, std::string* error = nullptr)
    {
        nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
        if (node.is_discarded())
            return Fail(error, "not valid JSON");
        try
        {
            node.get_to(target);
        }
        catch (const std::exception& e)
        {
            return Fail(error, e.what());
        }
        return true;
    }

private:
    template <typename T> static std::string Dump(const T& object, int indent)
    {
        // Replacing bad UTF-8 rather than throwing: a stray byte must not stop a save.
        constexpr auto replace = nlohmann::json::error_handler_t::replace;
        if constexpr (std::is_same_v<T, nlohmann::json>)
            return object.dump(indent, ' ', false, replace);
        else
            return nlohmann::json(object).dump(indent, ' ', false, replace);
    }

    static bool Fail(std::string* error, std::string_view reason)
    {
        if (error)
            *error = std::string(reason);
        return false;
    }
};

} // namespace PlixEngine
