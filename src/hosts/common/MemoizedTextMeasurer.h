#pragma once
// Remembers what a text measurer answered. Layout and shrink-to-fit ask the same text at the
// same sizes every frame (a binary search per shrinking text), and a font renderer's answer costs
// a shaping pass, sometimes a font opened at a new size; the answer for the same question never
// changes. Two generations bound the memory: once the newer one is full it becomes the older one,
// and what is still asked for moves forward again.
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace ZembraHost
{

class MemoizedTextMeasurer final : public Engine::ITextMeasurer
{
public:
    static constexpr std::size_t DefaultGenerationSize = 4096;

    explicit MemoizedTextMeasurer(std::unique_ptr<Engine::ITextMeasurer> measurer,
                                  std::size_t generationSize = DefaultGenerationSize);

    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                         float maxWidth) const override;

    // Answers kept in both generations (for tests and the curious).
    std::size_t Remembered() const { return _newer.size() + _older.size(); }

private:
    struct Question
    {
        std::string text;
        int weight = 0;
        std::uint32_t pixelSizeBits = 0;
        std::uint32_t maxWidthBits = 0;
        bool operator==(const Question&) const = default;
    };
    struct QuestionHash
    {
        std::size_t operator()(const Question& question) const;
    };
    using Answers = std::unordered_map<Question, Engine::Vec2, QuestionHash>;

    std::unique_ptr<Engine::ITextMeasurer> _measurer;
    std::size_t _generationSize;
    mutable Answers _newer;
    mutable Answers _older;
};

} // namespace ZembraHost
