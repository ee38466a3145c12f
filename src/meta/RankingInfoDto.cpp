#include "meta/RankingInfoDto.h"

#include "engine/base/JsonInt.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZembraClicker
{

namespace
{
Engine::DateTimeOffset ReadDate(const nlohmann::json& node, const char* key)
{
    auto parsed = Engine::DateTimeOffset::Parse(node.at(key).get<std::string>());
    if (!parsed)
        throw std::invalid_argument(std::string(key) + " is not a date-time");
    return *parsed;
}

// A whole number that fits an int, no less than least; anything else makes the file damaged.
int ReadInt(const nlohmann::json& node, const char* key, int least = std::numeric_limits<int>::min())
{
    if (const auto number = Engine::JsonInt::OfWholeNumber(node.at(key)); number && *number >= least)
        return *number;
    throw std::invalid_argument(std::string(key) + " is not a whole number from " + std::to_string(least) +
                                " that fits 32 bits");
}

// Plain printable ASCII is copied as it is; anything else (quotes, control characters, other
// scripts, broken UTF-8) goes through the library, so the text is what its dump would write.
void AppendJsonString(std::string& text, std::string_view value)
{
    const bool plain = std::all_of(value.begin(), value.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain)
    {
        text +=
            nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

// Reads the document as the library's own tree, except the bots: 10,000 small objects as a tree
// cost most of a start-up frame, so they go straight into entries. Anything unusual among them (an
// element that is not an object, a member missing or not text) stops the reading, and the caller
// reads the whole tree instead, with its own reasons for refusing.
class BotsAsideReader
{
public:
    using Json = nlohmann::json;

    explicit BotsAsideReader(Json& root, std::vector<RankingTableEntryDto>& bots)
        : _tree(root, false), _bots(bots)
    {
    }

    bool null() { return InBots() ? Scalar() : _tree.null(); }
    bool boolean(bool value) { return InBots() ? Scalar() : _tree.boolean(value); }
    bool number_integer(Json::number_integer_t value)
    {
        return InBots() ? Scalar() : _tree.number_integer(value);
    }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        return InBots() ? Scalar() : _tree.number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return InBots() ? Scalar() : _tree.number_float(value, text);
    }
    bool binary(Json::binary_t& value) { return InBots() ? Scalar() : _tree.binary(value); }
    bool string(Json::string_t& value)
    {
        if (!InBots())
            return _tree.string(value);
        if (_depth != BotDepth)
            return _depth > BotDepth;
        if (std::string* member = Member())
            *member = value;
        return true;
    }
    bool start_object(std::size_t size)
    {
        if (!InBots())
            return Open() && _tree.start_object(size);
        if (_depth == BotsDepth)
        {
            _bot = {};
            _has = {};
            return Open();
        }
        // A nested value is skipped, unless it stands where a bot's text belongs.
        return (_depth > BotDepth || !Member()) && Open();
    }
    bool key(Json::string_t& name)
    {
        if (!InBots())
        {
            if (_depth == 1 && name == "RankingTableDtos" && std::exchange(_botsSeen, true))
                return false; // twice: the tree decides which one counts
            _rootKey = _depth == 1 ? name : _rootKey;
            return _tree.key(name);
        }
        if (_depth == BotDepth)
            _memberKey = name;
        return true;
    }
    bool end_object()
    {
        if (!InBots())
            return Close() && _tree.end_object();
        if (_depth == BotDepth)
        {
            if (!(_has[0] && _has[1] && _has[2]))
                return false;
            _bots.push_back(std::move(_bot));
        }
        return Close();
    }
    bool start_array(std::size_t size)
    {
        if (!InBots())
        {
            const bool bots = _depth == 1 && _rootKey == "RankingTableDtos";
            if (!Open() || !_tree.start_array(size))
                return false;
            _inBots = bots;
            return true;
        }
        return _depth != BotsDepth && (_depth > BotDepth || !Member()) && Open();
    }
    bool end_array()
    {
        if (InBots() && _depth == BotsDepth)
        {
            _inBots = false;
            return Close() && _tree.end_array();
        }
        return InBots() ? Close() : Close() && _tree.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        return _tree.parse_error(position, token, error);
    }

private:
    static constexpr int BotsDepth = 2; // inside the root's bot array
    static constexpr int BotDepth = 3;  // inside one bot

    bool InBots() const { return _inBots; }
    bool Open()
    {
        ++_depth;
        return true;
    }
    bool Close()
    {
        --_depth;
        return true;
    }
    // A scalar among the bots: fine deep inside a skipped value, not as an element or a bot's text.
    bool Scalar() { return _depth > BotDepth || (_depth == BotDepth && !Member()); }
    // The bot's member the current key names, marked as present; null for any other key.
    std::string* Member()
    {
        static constexpr const char* Names[] = {"Name", "EarningsPerSecond", "EarningsGrowthPerDay"};
        std::string* members[] = {&_bot.Name, &_bot.EarningsPerSecond, &_bot.EarningsGrowthPerDay};
        for (int i = 0; i < 3; ++i)
            if (_memberKey == Names[i])
            {
                _has[std::size_t(i)] = true;
                return members[i];
            }
        return nullptr;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _tree;
    std::vector<RankingTableEntryDto>& _bots;
    int _depth = 0;
    bool _inBots = false;
    bool _botsSeen = false;
    std::string _rootKey;
    std::string _memberKey;
    RankingTableEntryDto _bot;
    std::array<bool, 3> _has{};
};
} // namespace

std::string RankingInfoDto::ToJsonText() const
{
    // Written by hand: a tree of 10,000 bots cost most of a frame to build, dump and free. The
    // bytes are the library's compact dump of the same members.
    std::string text;
    text.reserve(128 + RankingTableDtos.size() * 80);
    text += "{\"TourneyStartDate\":";
    AppendJsonString(text, TourneyStartDate.ToString());
    text += ",\"TourneyStartGameItemLevel\":";
    text += std::to_string(TourneyStartGameItemLevel);
    text += ",\"MoneyEarnedAtTheStartOfTourney\":";
    AppendJsonString(text, MoneyEarnedAtTheStartOfTourney);
    text += ",\"RankingTableDtos\":[";
    for (std::size_t i = 0; i < RankingTableDtos.size(); ++i)
    {
        const RankingTableEntryDto& bot = RankingTableDtos[i];
        text += i == 0 ? "{\"Name\":" : ",{\"Name\":";
        AppendJsonString(text, bot.Name);
        text += ",\"EarningsPerSecond\":";
        AppendJsonString(text, bot.EarningsPerSecond);
        text += ",\"EarningsGrowthPerDay\":";
        AppendJsonString(text, bot.EarningsGrowthPerDay);
        text += '}';
    }
    text += ']';
    if (!PendingRewards.empty())
    {
        text += ",\"PendingRewards\":[";
        for (std::size_t i = 0; i < PendingRewards.size(); ++i)
        {
            const PendingTournamentRewardDto& reward = PendingRewards[i];
            text += i == 0 ? "{\"TourneyStartDate\":" : ",{\"TourneyStartDate\":";
            AppendJsonString(text, reward.TourneyStartDate.ToString());
            text += ",\"Place\":";
            text += std::to_string(reward.Place);
            text += ",\"HardCurrency\":";
            text += std::to_string(reward.HardCurrency);
            text += '}';
        }
        text += ']';
    }
    text += '}';
    return text;
}

std::optional<RankingInfoDto> RankingInfoDto::FromJsonText(const std::string& text, std::string& error)
{
    nlohmann::json node;
    std::vector<RankingTableEntryDto> bots;
    BotsAsideReader reader(node, bots);
    if (!nlohmann::json::sax_parse(text, &reader))
    {
        bots.clear();
        node = nlohmann::json::parse(text, nullptr, false);
    }
    if (node.is_discarded() || !node.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    try
    {
        RankingInfoDto dto;
        dto.TourneyStartDate = ReadDate(node, "TourneyStartDate");
        dto.TourneyStartGameItemLevel =
            node.contains("TourneyStartGameItemLevel") ? ReadInt(node, "TourneyStartGameItemLevel") : 1;
        dto.MoneyEarnedAtTheStartOfTourney = node.value("MoneyEarnedAtTheStartOfTourney", std::string("0"));
        for (const auto& bot : node.at("RankingTableDtos"))
            dto.RankingTableDtos.push_back({bot.at("Name").get<std::string>(),
                                            bot.at("EarningsPerSecond").get<std::string>(),
                                            bot.at("EarningsGrowthPerDay").get<std::string>()});
        if (dto.RankingTableDtos.empty())
            dto.RankingTableDtos = std::move(bots);
        if (auto pending = node.find("PendingRewards"); pending != node.end() && !pending->is_null())
            for (const auto& reward : *pending)
                // A negative reward would take gems away when it is paid.
                dto.PendingRewards.push_back({ReadDate(reward, "TourneyStartDate"),
                                              ReadInt(reward, "Place", 1),
                                              ReadInt(reward, "HardCurrency", 0)});
        return dto;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace ZembraClicker
