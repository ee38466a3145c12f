/*
 * Splits the text at commas, trims spaces from each piece and gives up at the first piece that is
 * not entirely an int.
 */
#include "config/IntListText.h"

#include <charconv>

namespace ZembraClicker
{

std::optional<std::vector<int>> IntListText::Parse(std::string_view text)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    // Equality is allowed so that the empty piece after a trailing comma is seen: for "1," start
    // becomes 2, the text's size, and the text is refused.
    while (start <= text.size())
    {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        std::string_view piece = text.substr(start, end - start);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        if (piece.empty())
        {
            if (comma == std::string_view::npos && numbers.empty() && start == 0)
                return numbers; // only an empty list
            return std::nullopt;
        }
        int value = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it can't use, so "12x" yields 12 without an
        // error code; comparing ptr with the end rejects it, while ec covers overflow.
        if (ec != std::errc() || ptr != piece.data() + piece.size())
            return std::nullopt;
        numbers.push_back(value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return numbers;
}

} // namespace ZembraClicker
