/*
 * Gives the balance records their copying and their way to and from JSON, where the shared field
 * reader and writer do the work under ConfigJsonRules. The money reward is copied by an explicit
 * Clone.
 */
#include "config/BalanceConfigDto.h"

#include "config/ConfigJsonRules.h"
#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"

namespace ZembraClicker
{

UserLevelsInfoEntryDto::UserLevelsInfoEntryDto(const UserLevelsInfoEntryDto& other)
    : Level(other.Level), Experience(other.Experience), MoneyReward(other.MoneyReward.Clone()),
      HardCurrencyReward(other.HardCurrencyReward)
{
}

UserLevelsInfoEntryDto& UserLevelsInfoEntryDto::operator=(const UserLevelsInfoEntryDto& other)
{
    // The temporary makes this a move assignment, so the operator does not call itself, and a
    // throw while cloning leaves the target unchanged.
    if (this != &other)
        *this = UserLevelsInfoEntryDto(other);
    return *this;
}

BalanceConfigDto BalanceConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    BalanceConfigDto document;
    JsonFieldReader<ConfigJsonRules>::Read(node, document, path);
    return document;
}

void to_json(nlohmann::json& node, const BalanceConfigDto& value)
{
    node = JsonFieldWriter<ConfigJsonRules>::Write(value);
}

} // namespace ZembraClicker
