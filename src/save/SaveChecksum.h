#pragma once
// A save document carries a checksum of its own text as its last member, so that one flipped
// byte anywhere (a digit of the money, a letter of a member name) is caught at load instead of
// being read as a different, smaller game. The checksum is 16 hex digits of FNV-1a 64 over the
// document's text up to the member: `{...,"Checksum":"0123456789abcdef"}`. Documents written
// before it existed carry none and still read.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class SaveChecksum
{
public:
    enum class Verdict
    {
        Absent,
        Matches,
        Wrong
    };

    static constexpr std::string_view MemberName = "Checksum";

    // The document (one JSON object, as written) with the checksum appended as its last member.
    static std::string Stamp(std::string_view document);
    // Absent only when no "Checksum" member is anywhere in the text.
    static Verdict Check(std::string_view document);

    static std::uint64_t Fnv1a64(std::string_view text);
};

} // namespace ZembraClicker
