/*
 * Turns a save document into a pasteable code and back. Encode takes the checksum of the plain
 * text, packs it with Deflate and spells the result in base64. Decode walks the same steps
 * backwards and stops at the first one that fails, leaving the reason in the refusal. The checksum
 * covers the unpacked document, so it holds whether the payload was deflated or carried as it is.
 * The functions share no state, so calls may come in any order.
 */
#include "save/SaveTransferCode.h"

#include "save/ZlibStreamInflater.h"

#include <array>
#include <charconv>
#include <fmt/format.h>

// The browser build has no zlib: there a code carries the document uncompressed, which every build
// reads (a deflate stream never starts with '{', the first byte of a document), and the desktop's
// deflated codes are read by our own inflater.
#if __has_include(<zlib.h>)
#include <zlib.h>
#define ZEMBRA_TRANSFER_DEFLATE 1
#endif

namespace ZembraClicker
{

namespace
{
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A save is a few kilobytes; anything that inflates past this is not one of ours.
constexpr std::size_t MaxDocumentBytes = std::size_t{16} * 1024 * 1024;

// Gives back the input unchanged when zlib is not compiled in, and an empty string when
// compression fails.
std::string Deflate(std::string_view bytes)
{
#ifndef ZEMBRA_TRANSFER_DEFLATE
    return std::string(bytes);
#else
    // compressBound gives the worst-case size, so the buffer is large enough up front; compress2
    // then overwrites size with the bytes really written, which the resize below relies on.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
#endif
}

// On false, out may already hold part of the document. The zlib path appends without clearing, so
// out must come in empty, as Decode's fresh string does.
bool Inflate(std::string_view bytes, std::string& out)
{
    if (!bytes.empty() && bytes.front() == '{')
    {
        if (bytes.size() > MaxDocumentBytes)
            return false;
        out.assign(bytes);
        return true;
    }
#ifndef ZEMBRA_TRANSFER_DEFLATE
    return ZlibStreamInflater::Inflate(bytes, MaxDocumentBytes, out);
#else
    // Zeroed fields make zlib use its own allocator and start with no input.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // Each round offers a fresh 16384-byte chunk and keeps what was filled: a 20000-byte document
    // arrives as 16384 bytes, then 3616. The size limit is tested after each chunk, so out passes
    // it by less than one chunk before the loop ends.
    while (status == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Too large to be ours, or the stream stops before its end.
        if (out.size() > MaxDocumentBytes ||
            (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            status = Z_DATA_ERROR;
    }
    // Bytes after the end of the stream are damage too.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    // Both good and bad streams reach this call once inflateInit has succeeded, so zlib's internal
    // state is released either way.
    inflateEnd(&stream);
    return whole;
#endif
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out.push_back(c);
    return out;
}
} // namespace

// The standard CRC-32 (zlib's, the reflected polynomial 0xEDB88320), here so every build has it.
std::uint32_t SaveTransferCode::Crc32(std::string_view bytes)
{
    static constexpr std::uint32_t Polynomial = 0xEDB88320u;
    std::uint32_t crc = 0xFFFFFFFFu;
    // Read as unsigned char, since a signed byte above 127 would spread ones into the upper 24
    // bits of the checksum.
    for (unsigned char byte : bytes)
    {
        crc ^= byte;
        // 0u - 1u is all ones and 0u - 0u is zero, so the polynomial is mixed in only when the bit
        // shifted out was 1, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (Polynomial & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string SaveTransferCode::Base64(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        // Three bytes fill 24 bits from the top, and missing ones stay zero. The single byte 0x7B
        // becomes 0x7B0000, whose first two sextets are 30 and 48, giving "ew==".
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? Alphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? Alphabet[n & 63] : '=');
    }
    return out;
}

bool SaveTransferCode::FromBase64(std::string_view text, std::string& bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // The length check guarantees at least four characters, so the index cannot wrap. A third '='
    // is not counted and fails the alphabet lookup below.
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    bytes.clear();
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Padding adds zero bits so that the last group is still complete; the bytes it creates
        // are removed at the end. "ew==" yields 0x7B, 0, 0 and then loses two.
        std::uint32_t sextet = 0;
        if (i < text.size() - padding)
        {
            std::size_t at = Alphabet.find(text[i]);
            if (at == std::string_view::npos)
                return false;
            sextet = static_cast<std::uint32_t>(at);
        }
        n = (n << 6) | sextet;
        if (i % 4 == 3)
        {
            bytes.push_back(static_cast<char>((n >> 16) & 0xff));
            bytes.push_back(static_cast<char>((n >> 8) & 0xff));
            bytes.push_back(static_cast<char>(n & 0xff));
            n = 0;
        }
    }
    // Trimmed a byte at a time: GCC's -O3 reads a resize to size() - padding as a huge memset.
    for (; padding > 0 && !bytes.empty(); --padding)
        bytes.pop_back();
    return true;
}

std::string SaveTransferCode::Encode(std::string_view json)
{
    return fmt::format("{}-{}-{:08X}-{}", Prefix, FormatVersion, Crc32(json), Base64(Deflate(json)));
}

SaveTransferCode::Decoded SaveTransferCode::Decode(std::string_view pasted)
{
    const std::string code = WithoutBlanks(pasted);
    Decoded result;
    std::string_view rest = code;
    // When the text ends right after the prefix, the second substr is empty rather than out of
    // range; a shorter text fails the first comparison.
    if (rest.substr(0, Prefix.size()) != Prefix || rest.substr(Prefix.size(), 1) != "-")
    {
        result.refusal = Refusal::NotOurs;
        return result;
    }
    rest.remove_prefix(Prefix.size() + 1);
    // From here each early return means Damaged unless the refusal is set again.
    result.refusal = Refusal::Damaged;
    const std::size_t versionEnd = rest.find('-');
    int version = 0;
    // Comparing the end pointer demands that the whole field is digits, so "1x" is refused. A
    // number too large for int leaves version at 0, which the check for less than 1 catches.
    if (versionEnd == std::string_view::npos || versionEnd == 0 ||
        std::from_chars(rest.data(), rest.data() + versionEnd, version).ptr != rest.data() + versionEnd)
        return result;
    // Decided before the rest is parsed, because a later format may lay out the remainder
    // differently.
    if (version > FormatVersion)
    {
        result.refusal = Refusal::NewerVersion;
        return result;
    }
    if (version < 1)
        return result;
    rest.remove_prefix(versionEnd + 1);
    std::uint32_t crc = 0;
    // The length test comes first, as it makes reading index 8 valid. Hex digits are accepted in
    // either case.
    if (rest.size() < 9 || rest[8] != '-' ||
        std::from_chars(rest.data(), rest.data() + 8, crc, 16).ptr != rest.data() + 8)
        return result;
    rest.remove_prefix(9);
    std::string deflated;
    std::string json;
    // Runs in order and stops at the first failure: text to bytes, bytes to document, document
    // against the checksum.
    if (!FromBase64(rest, deflated) || !Inflate(deflated, json) || Crc32(json) != crc)
        return result;
    result.refusal = Refusal::None;
    result.json = std::move(json);
    return result;
}

} // namespace ZembraClicker
