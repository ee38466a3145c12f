// Our inflater against zlib itself: whatever zlib deflates, at any level, must come back byte for
// byte, and a damaged stream must be refused.
#include "save/ZlibStreamInflater.h"

#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace ZembraClicker
{
namespace
{

std::string Deflated(const std::string& text, int level)
{
    // compressBound gives the largest size zlib can need, so compress2 cannot run out of room. The
    // variable goes in as the capacity and comes back as the real length, which is why the string
    // is trimmed afterwards.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                        reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), level),
              Z_OK);
    out.resize(size);
    return out;
}

// The seed fixes the sequence, so a failing case fails again with the same bytes.
std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A save-like document: repeated records, so the dynamic codes and long matches are used.
std::string SaveLikeDocument()
{
    std::string text =
        R"({"SaveDataVersion":22,"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":85,"PlayerInfoSaveEntrysList":[)";
    for (int world = 0; world < 3; ++world)
    {
        text += R"({"GameEnvironment":)" + std::to_string(world) +
                R"(,"Money":"1234567890123","PlatformInfoDtos":[)";
        // Twelve platforms take levels 1 to 7 and then 1 to 5. Every record ends in a comma, and
        // the null item after the loop closes the array properly.
        for (int platform = 0; platform < 12; ++platform)
            text += R"({"ParkedItem":{"Level":)" + std::to_string(platform % 7 + 1) + "}},";
        text += R"({"ParkedItem":null}]},)";
    }
    // The empty object takes up the comma left by the last world, which keeps the text valid JSON.
    text += R"({}]},"SaveTime":"2026-12-25T08:00:00+00:00"})";
    return text;
}

struct InflateCase
{
    const char* name;
    std::string text;
};

TEST(ZlibStreamInflater, ReadsWhatZlibDeflatesAtEveryLevel)
{
    const std::vector<InflateCase> cases = {
        {"one byte", "{"},
        {"a short document", R"({"SaveDataVersion":22})"},
        {"a save", SaveLikeDocument()},
        {"a long run (copies that overlap what they write)", std::string(70000, 'a')},
        {"random bytes (stored blocks)", RandomBytes(100000, 7)},
        {"text and noise", SaveLikeDocument() + RandomBytes(3000, 11) + SaveLikeDocument()},
    };
    // Level 0 stores without compressing. A stored block holds at most 65535 bytes, so the runs of
    // 70000 and 100000 bytes also need several blocks there.
    for (const auto& c : cases)
        for (int level : {0, 1, 6, 9})
        {
            std::string out;
            EXPECT_TRUE(ZlibStreamInflater::Inflate(Deflated(c.text, level), 1 << 24, out))
                << c.name << " at level " << level;
            EXPECT_EQ(out, c.text) << c.name << " at level " << level;
        }
}

TEST(ZlibStreamInflater, AgreesWithZlibOnTheChecksum)
{
    // The 9000 random bytes add up to far more than 65521, so the modulo of the checksum is
    // exercised too.
    for (const std::string& text : {std::string("Wikipedia"), SaveLikeDocument(), RandomBytes(9000, 3)})
        EXPECT_EQ(ZlibStreamInflater::Adler32(text),
                  adler32(1, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

TEST(ZlibStreamInflater, RefusesADamagedStream)
{
    const std::string text = SaveLikeDocument();
    const std::string good = Deflated(text, 9);
    auto flipped = [&](std::size_t at, char mask)
    {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ mask);
        return bytes;
    };
    // A zlib stream ends in its four checksum bytes, so flipping the last byte leaves the data
    // intact and just the comparison can refuse it. The header 78 BB is 30907, or 31 times 997,
    // and passes the header check; the refusal has to come from its dictionary bit.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut one byte short", good.substr(0, good.size() - 1)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"a byte after the end", good + "x"},
        {"a wrong checksum", flipped(good.size() - 1, 0x01)},
        {"a bit flipped in the data", flipped(good.size() / 2, 0x10)},
        {"not deflate", flipped(0, 0x01)},
        {"a preset dictionary asked for", std::string("\x78\xBB") + good.substr(2)},
        {"empty", ""},
        {"only a header", good.substr(0, 2)},
    };
    for (const auto& [name, bytes] : cases)
    {
        std::string out;
        EXPECT_FALSE(ZlibStreamInflater::Inflate(bytes, 1 << 24, out)) << name;
    }
}

TEST(ZlibStreamInflater, StopsAtTheSizeLimit)
{
    // The limit is inclusive: 4999 is one byte short and 5000 fits exactly. The same string is
    // used for both calls, so nothing from the refused one may remain in it.
    const std::string text(5000, 'z');
    std::string out;
    EXPECT_FALSE(ZlibStreamInflater::Inflate(Deflated(text, 9), 4999, out));
    EXPECT_TRUE(ZlibStreamInflater::Inflate(Deflated(text, 9), 5000, out));
    EXPECT_EQ(out, text);
}

} // namespace
} // namespace ZembraClicker
