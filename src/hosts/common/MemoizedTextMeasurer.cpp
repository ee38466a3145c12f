/*
 * Answers text measurements from two maps and asks the wrapped measurer just when neither holds
 * the question. Whichever way an answer is found outside the newer map, it is stored there, so
 * questions in use outlive a swap. Measure is const yet changes both maps without a lock, so calls
 * on one object must not overlap between threads.
 */
#include "hosts/common/MemoizedTextMeasurer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace ZembraHost
{

MemoizedTextMeasurer::MemoizedTextMeasurer(std::unique_ptr<Engine::ITextMeasurer> measurer,
                                           std::size_t generationSize)
    : _measurer(std::move(measurer)), _generationSize(std::max<std::size_t>(1, generationSize))
{
}

namespace
{
// std::bit_cast is missing from the browser build's standard library.
std::uint32_t BitsOf(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

std::size_t MemoizedTextMeasurer::QuestionHash::operator()(const Question& question) const
{
    std::size_t seed = std::hash<std::string>{}(question.text);
    for (std::size_t part : {std::size_t(question.weight), std::size_t(question.pixelSizeBits),
                             std::size_t(question.maxWidthBits)})
        seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

Engine::Vec2 MemoizedTextMeasurer::Measure(const std::string& text, Engine::FontWeight weight,
                                           float pixelSize, float maxWidth) const
{
    // Bit patterns, not values: the same question asked twice has the same bits.
    Question question{text, int(weight), BitsOf(pixelSize), BitsOf(maxWidth)};
    if (auto it = _newer.find(question); it != _newer.end())
        return it->second;
    Engine::Vec2 answer;
    // The answer is copied out before the swap below, which destroys the older map's entries
    // together with this iterator.
    if (auto it = _older.find(question); it != _older.end())
        answer = it->second;
    else
        answer = _measurer->Measure(text, weight, pixelSize, maxWidth);
    if (_newer.size() >= _generationSize)
    {
        // With a generation size of 2, asking A, B, C leaves A and B older and C newer. Asking A
        // again copies it forward, and D then drops B.
        _older = std::move(_newer);
        _newer = Answers{};
    }
    _newer.emplace(std::move(question), answer);
    return answer;
}

} // namespace ZembraHost
