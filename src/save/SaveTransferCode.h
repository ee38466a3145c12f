#pragma once
// The save as one line of text a player can copy to another phone or keep somewhere safe:
// "ZEMBRA-" + format version + "-" + CRC-32 of the document (8 hex digits) + "-" + base64 of the
// deflated JSON. Reading it back refuses, with a reason, anything that is not whole: a code of
// another game, a damaged one (wrong checksum, bad base64, bad deflate stream) or one written by a
// newer version of this format. Blanks and line breaks a clipboard adds are ignored.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class SaveTransferCode
{
public:
    static constexpr std::string_view Prefix = "ZEMBRA";
    static constexpr int FormatVersion = 1;

    enum class Refusal
    {
        None,
        NotOurs,
        Damaged,
        NewerVersion,
        CouldNotWrite // a whole code, but the save file could not be replaced
    };

    struct Decoded
    {
        Refusal refusal = Refusal::None;
        std::string json; // only when refusal is None
    };

    static std::string Encode(std::string_view json);
    static Decoded Decode(std::string_view code);

    static std::uint32_t Crc32(std::string_view bytes);
    static std::string Base64(std::string_view bytes);
    // False on any character outside the alphabet or a wrong length.
    static bool FromBase64(std::string_view text, std::string& bytes);
};

} // namespace ZembraClicker
