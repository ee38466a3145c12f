#pragma once
// What a quest counts and the target: CriteriaValue is the count, AdditionalCriteriaValue a
// qualifier such as an item level (also the chain key of achievements).
#include "foundation/LogicCriteriaType.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZembraClicker
{

struct LogicCriteria
{
    LogicCriteriaType CriteriaType = LogicCriteriaType::None;
    int CriteriaValue = 0;
    int AdditionalCriteriaValue = 0;

    static LogicCriteria FromJson(const nlohmann::json& node, const std::string& path);
    friend bool operator==(const LogicCriteria&, const LogicCriteria&) = default;
};

void from_json(const nlohmann::json& node, LogicCriteria& value);
void to_json(nlohmann::json& node, const LogicCriteria& value);

} // namespace ZembraClicker
