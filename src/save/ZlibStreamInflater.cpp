/*
 * Unpacks a zlib stream held in memory, writing to a caller's string under a size limit. Inflate
 * checks the header, then passes one BitReader through the blocks, so each block starts at the bit
 * where the one before stopped. Compressed blocks first build two Huffman codes, fixed or read
 * from the stream, and then share InflateCodes. Because all blocks append to the same output, a
 * copy may reach back into earlier blocks. A false from any step ends the run, and the Adler-32 of
 * the whole output is compared last.
 */
#include "save/ZlibStreamInflater.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ZembraClicker
{

namespace
{

constexpr int MaxCodeBits = 15;
constexpr int LengthSymbols = 29;
constexpr int DistanceSymbols = 30;
constexpr int EndOfBlock = 256;

// Symbols from 257 up index these tables, and the extra bits are added to the base. Symbol 266 is
// index 9: base 13 with one extra bit, so a length of 13 or 14.
constexpr std::array<std::uint16_t, LengthSymbols> LengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, LengthSymbols> LengthExtraBits = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Works like the length tables: index 4 covers distances 5 and 6, and index 29 reaches 24577 +
// 8191 = 32768.
constexpr std::array<std::uint16_t, DistanceSymbols> DistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, DistanceSymbols> DistanceExtraBits = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the code lengths of its code-length alphabet.
constexpr std::array<std::uint8_t, 19> CodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits from the least significant end of each byte, as deflate packs them.
class BitReader
{
public:
    explicit BitReader(std::string_view bytes) : _bytes(bytes) {}

    // A new byte is loaded only when a bit of it is needed, so Position() never runs ahead of the
    // data in use. A count of 0 succeeds with value 0, which symbols without extra bits rely on.
    // On false the value is incomplete.
    bool Read(int count, unsigned& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i)
        {
            if (_bitsLeft == 0)
            {
                if (_position >= _bytes.size())
                    return false;
                _current = static_cast<unsigned char>(_bytes[_position++]);
                _bitsLeft = 8;
            }
            value |= (_current & 1u) << i;
            _current >>= 1;
            --_bitsLeft;
        }
        return true;
    }

    // Drops the rest of the current byte; Position() is then the next whole byte.
    void AlignToByte() { _bitsLeft = 0; }
    std::size_t Position() const { return _position; }
    // Moves whole bytes and ignores bits still held, so align first, as InflateStored does.
    void Skip(std::size_t bytes) { _position += bytes; }
    std::string_view Bytes() const { return _bytes; }

private:
    std::string_view _bytes;
    std::size_t _position = 0;
    unsigned _current = 0;
    int _bitsLeft = 0;
};

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
class HuffmanCode
{
public:
    // False when the lengths ask for more codes than fit (an over-subscribed code).
    bool Build(const std::uint8_t* lengths, int symbolCount)
    {
        _counts.fill(0);
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            ++_counts[lengths[symbol]];
        // Length 0 marks an unused symbol, which must not count as a code.
        _counts[0] = 0;
        // Tracks the free codes at each length, doubling with every added bit. Three codes of
        // length 1 give 2 - 3 = -1 and are refused. Codes left over at the end are accepted;
        // Decode returns -1 when it meets one.
        int left = 1;
        for (int length = 1; length <= MaxCodeBits; ++length)
        {
            left = left * 2 - _counts[length];
            if (left < 0)
                return false;
        }
        // offsets[n] is where symbols of length n begin in _symbols. The extra slot takes the
        // write to length + 1 on the last round. Lengths {2, 1, 2} give offsets 0 and 1 for
        // lengths 1 and 2, and the symbol order 1, 0, 2.
        std::array<std::uint16_t, MaxCodeBits + 2> offsets{};
        for (int length = 1; length <= MaxCodeBits; ++length)
            offsets[length + 1] = static_cast<std::uint16_t>(offsets[length] + _counts[length]);
        _symbols.assign(static_cast<std::size_t>(symbolCount), 0);
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            if (lengths[symbol] != 0)
                _symbols[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        return true;
    }

    // The next symbol, or -1 when the bits run out or spell no code.
    int Decode(BitReader& in) const
    {
        // first is the lowest code of the current length and index its place in _symbols. With
        // lengths {2, 1, 2}, the bits 1, 0 go like this: code 1 is past the single one-bit code,
        // so index becomes 1 and first 2; then code 2 matches and _symbols[1] gives symbol 0.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= MaxCodeBits; ++length)
        {
            unsigned bit = 0;
            if (!in.Read(1, bit))
                return -1;
            // Code bits arrive highest first, unlike the plain numbers Read assembles, so they are
            // taken one at a time and shifted in.
            code |= static_cast<int>(bit);
            const int count = _counts[length];
            if (code - count < first)
                return _symbols[static_cast<std::size_t>(index) + static_cast<std::size_t>(code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<std::uint16_t, MaxCodeBits + 1> _counts{};
    std::vector<std::uint16_t> _symbols;
};

bool InflateStored(BitReader& in, std::size_t maxBytes, std::string& out)
{
    in.AlignToByte();
    std::string_view bytes = in.Bytes();
    const std::size_t at = in.Position();
    // The position never passes the end of the data, so this subtraction cannot wrap.
    if (bytes.size() - at < 4)
        return false;
    auto byte = [&](std::size_t i)
    { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
    // The length is followed by its bitwise complement, both low byte first: 5 bytes are announced
    // as 05 00 FA FF. A mismatch refuses the block before anything is copied.
    const unsigned length = byte(0) | (byte(1) << 8);
    const unsigned complement = byte(2) | (byte(3) << 8);
    if (length != (~complement & 0xFFFFu) || bytes.size() - at - 4 < length || out.size() + length > maxBytes)
        return false;
    out.append(bytes.substr(at + 4, length));
    in.Skip(4 + length);
    return true;
}

// Returns true only at the end-of-block symbol; running out of bits, an unusable symbol or the
// size limit returns false with the output so far left in out.
bool InflateCodes(BitReader& in, const HuffmanCode& lengths, const HuffmanCode& distances,
                  std::size_t maxBytes, std::string& out)
{
    for (;;)
    {
        int symbol = lengths.Decode(in);
        if (symbol < 0)
            return false;
        if (symbol < EndOfBlock)
        {
            if (out.size() >= maxBytes)
                return false;
            out.push_back(static_cast<char>(symbol));
            continue;
        }
        if (symbol == EndOfBlock)
            return true;
        symbol -= EndOfBlock + 1;
        // The fixed code also has symbols 286 and 287, which have no entry in the length tables.
        if (symbol >= LengthSymbols)
            return false;
        unsigned extra = 0;
        if (!in.Read(LengthExtraBits[std::size_t(symbol)], extra))
            return false;
        const std::size_t length = LengthBase[std::size_t(symbol)] + extra;
        const int distanceSymbol = distances.Decode(in);
        if (distanceSymbol < 0 || distanceSymbol >= DistanceSymbols)
            return false;
        if (!in.Read(DistanceExtraBits[std::size_t(distanceSymbol)], extra))
            return false;
        const std::size_t distance = DistanceBase[std::size_t(distanceSymbol)] + extra;
        // The base distance is at least 1, so only the upper side needs a check. Out grows with
        // each byte copied, so the source moves along: after "ab", distance 2 and length 5 leave
        // "abababa".
        if (distance > out.size() || out.size() + length > maxBytes)
            return false;
        // The copy may overlap what it writes (a run): byte by byte on purpose.
        for (std::size_t i = 0; i < length; ++i)
            out.push_back(out[out.size() - distance]);
    }
}

bool InflateFixed(BitReader& in, std::size_t maxBytes, std::string& out)
{
    std::array<std::uint8_t, 288> lengthLengths{};
    for (std::size_t symbol = 0; symbol < lengthLengths.size(); ++symbol)
        lengthLengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    std::array<std::uint8_t, DistanceSymbols> distanceLengths{};
    distanceLengths.fill(5);
    HuffmanCode lengths, distances;
    // The results need no check, since these constant lengths always fit: the literal code fills
    // its space exactly, and the distance code uses 30 of the 32 five-bit codes.
    lengths.Build(lengthLengths.data(), int(lengthLengths.size()));
    distances.Build(distanceLengths.data(), int(distanceLengths.size()));
    return InflateCodes(in, lengths, distances, maxBytes, out);
}

bool InflateDynamic(BitReader& in, std::size_t maxBytes, std::string& out)
{
    unsigned lengthCount = 0, distanceCount = 0, codeLengthCount = 0;
    if (!in.Read(5, lengthCount) || !in.Read(5, distanceCount) || !in.Read(4, codeLengthCount))
        return false;
    // The counts are stored less their minimum. Five bits can reach 288 and 32, more than the
    // alphabets hold, hence the check below.
    lengthCount += 257;
    distanceCount += 1;
    codeLengthCount += 4;
    if (lengthCount > 286 || distanceCount > DistanceSymbols)
        return false;

    // Lengths the block does not list stay 0, meaning unused.
    std::array<std::uint8_t, 19> codeLengthLengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i)
    {
        unsigned length = 0;
        if (!in.Read(3, length))
            return false;
        codeLengthLengths[CodeLengthOrder[i]] = static_cast<std::uint8_t>(length);
    }
    HuffmanCode codeLengths;
    if (!codeLengths.Build(codeLengthLengths.data(), int(codeLengthLengths.size())))
        return false;

    // Both alphabets' lengths form one sequence, so a repeat may begin among the literals and end
    // among the distances.
    std::array<std::uint8_t, 286 + DistanceSymbols> all{};
    const unsigned total = lengthCount + distanceCount;
    for (unsigned index = 0; index < total;)
    {
        const int symbol = codeLengths.Decode(in);
        if (symbol < 0)
            return false;
        if (symbol < 16)
        {
            all[index++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        unsigned times = 0;
        if (symbol == 16)
        {
            // Repeating the previous length needs a previous one. Two bits plus 3 give 3 to 6
            // copies.
            if (index == 0 || !in.Read(2, times))
                return false;
            repeated = all[index - 1];
            times += 3;
        }
        else if (symbol == 17)
        {
            if (!in.Read(3, times))
                return false;
            times += 3;
        }
        else
        {
            if (!in.Read(7, times))
                return false;
            times += 11;
        }
        // Keeps a repeat inside the announced total, which is at most 316, the size of the array.
        if (index + times > total)
            return false;
        for (unsigned i = 0; i < times; ++i)
            all[index++] = repeated;
    }
    // A block that cannot end is no block.
    if (all[EndOfBlock] == 0)
        return false;
    HuffmanCode lengths, distances;
    if (!lengths.Build(all.data(), int(lengthCount)) ||
        !distances.Build(all.data() + lengthCount, int(distanceCount)))
        return false;
    return InflateCodes(in, lengths, distances, maxBytes, out);
}

} // namespace

std::uint32_t ZlibStreamInflater::Adler32(std::string_view bytes)
{
    // Reducing after each byte keeps both sums below the modulus, so 32 bits cannot overflow.
    // Empty input gives 1; the byte 97 makes both sums 98, giving 0x00620062.
    constexpr std::uint32_t Modulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (char c : bytes)
    {
        a = (a + static_cast<unsigned char>(c)) % Modulus;
        b = (b + a) % Modulus;
    }
    return (b << 16) | a;
}

bool ZlibStreamInflater::Inflate(std::string_view stream, std::size_t maxBytes, std::string& out)
{
    out.clear();
    // Two header bytes, at least one byte of blocks, four of Adler-32.
    if (stream.size() < 7)
        return false;
    const unsigned method = static_cast<unsigned char>(stream[0]);
    const unsigned flags = static_cast<unsigned char>(stream[1]);
    const bool presetDictionary = (flags & 0x20u) != 0;
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876 =
    // 31 * 996.
    if ((method & 0x0Fu) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 || presetDictionary)
        return false;

    BitReader in(stream.substr(2));
    unsigned last = 0;
    do
    {
        unsigned type = 0;
        if (!in.Read(1, last) || !in.Read(2, type))
            return false;
        // Stays false for block type 3, which no branch handles, so that type is refused.
        bool read = false;
        if (type == 0)
            read = InflateStored(in, maxBytes, out);
        else if (type == 1)
            read = InflateFixed(in, maxBytes, out);
        else if (type == 2)
            read = InflateDynamic(in, maxBytes, out);
        if (!read)
            return false;
    } while (last == 0);

    in.AlignToByte();
    std::string_view rest = in.Bytes().substr(in.Position());
    // Exactly four bytes must remain: fewer means a cut stream, more means trailing data.
    if (rest.size() != 4)
        return false;
    // The checksum is stored high byte first, unlike the lengths inside the blocks.
    std::uint32_t stored = 0;
    for (char c : rest)
        stored = (stored << 8) | static_cast<unsigned char>(c);
    return stored == Adler32(out);
}

} // namespace ZembraClicker
