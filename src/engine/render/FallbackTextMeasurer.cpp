#include "engine/render/FallbackTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
struct Word
{
    int glyphs = 0;     // code points of the word itself
    bool space = false; // followed by a space
};

std::vector<Word> SplitWords(const std::string& line)
{
    std::vector<Word> words;
    Word current;
    for (unsigned char c : line)
    {
        if ((c & 0xC0) == 0x80)
            continue; // a UTF-8 continuation byte belongs to the code point before it
        if (c == ' ')
        {
            current.space = true;
            words.push_back(current);
            current = {};
        }
        else
        {
            ++current.glyphs;
        }
    }
    if (current.glyphs > 0)
        words.push_back(current);
    return words;
}
} // namespace

Vec2 FallbackTextMeasurer::Measure(const std::string& text, FontWeight weight, float pixelSize,
                                   float maxWidth) const
{
    if (text.empty() || pixelSize <= 0.0f)
        return {};
    float advance = pixelSize * (weight == FontWeight::Regular ? RegularAdvance : BoldAdvance);
    int limit = maxWidth > 0.0f ? std::max(1, int(std::floor(maxWidth / advance + 1e-4f))) : 1 << 30;
    int widest = 0;
    int lines = 0;
    std::size_t begin = 0;
    while (true)
    {
        std::size_t end = text.find('\n', begin);
        bool last = end == std::string::npos;
        if (last)
            end = text.size();
        ++lines;
        int column = 0; // glyphs on the current line, its trailing space excluded
        bool pendingSpace = false;
        for (Word word : SplitWords(text.substr(begin, end - begin)))
        {
            int start = column + (pendingSpace ? 1 : 0);
            if (column > 0 && start + word.glyphs > limit)
            {
                widest = std::max(widest, column);
                ++lines;
                start = 0;
            }
            // A word wider than the line breaks inside itself.
            while (start + word.glyphs > limit && word.glyphs > 0)
            {
                int taken = limit - start;
                widest = std::max(widest, limit);
                word.glyphs -= taken;
                ++lines;
                start = 0;
            }
            column = start + word.glyphs;
            pendingSpace = word.space;
        }
        widest = std::max(widest, column);
        if (last)
            break;
        begin = end + 1;
    }
    // Whole pixels, without letting float noise (0.54 * 100 = 54.0000015) add one.
    auto whole = [](float v) { return std::ceil(v - 1e-3f); };
    return {whole(float(widest) * advance), whole(float(lines) * pixelSize * LineHeight)};
}

} // namespace Engine
