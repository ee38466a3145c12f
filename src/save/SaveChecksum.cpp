#include "save/SaveChecksum.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
constexpr std::string_view Marker = ",\"Checksum\":\"";
constexpr std::size_t HexDigits = 16;

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}
} // namespace

std::uint64_t SaveChecksum::Fnv1a64(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string SaveChecksum::Stamp(std::string_view document)
{
    document = TrimEnd(document);
    // Only an object with members gets one: the checksum follows the last of them.
    if (document.size() < 3 || document.back() != '}')
        return std::string(document);
    std::string stamped(document.substr(0, document.size() - 1));
    stamped += Marker;
    stamped += fmt::format("{0:016x}", Fnv1a64(stamped));
    stamped += "\"}";
    return stamped;
}

SaveChecksum::Verdict SaveChecksum::Check(std::string_view document)
{
    document = TrimEnd(document);
    const std::size_t tail = HexDigits + 2; // the digits, the closing quote and brace
    std::size_t at = document.rfind(Marker);
    bool shaped = at != std::string_view::npos && document.size() == at + Marker.size() + tail &&
                  document.substr(document.size() - 2) == "\"}";
    if (!shaped)
    {
        // A checksum that is there but not where it belongs is damage as well.
        return document.find("\"Checksum\"") == std::string_view::npos ? Verdict::Absent : Verdict::Wrong;
    }
    std::string_view covered = document.substr(0, at + Marker.size());
    std::string_view digits = document.substr(at + Marker.size(), HexDigits);
    return digits == fmt::format("{0:016x}", Fnv1a64(covered)) ? Verdict::Matches : Verdict::Wrong;
}

} // namespace ZembraClicker
