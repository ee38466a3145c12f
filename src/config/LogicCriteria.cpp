/*
 * Moves a quest criterion between its record and JSON, with one field list driving both
 * directions.
 */
#include "config/LogicCriteria.h"

#include "config/ConfigJsonReader.h"
#include "config/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// The quoted names are the JSON keys, so changing one here changes what is read and what is
// written together.
constexpr auto CriteriaFields = [](auto& criteria, auto&& field)
{
    // Parser and name function travel as a pair because the same entry has to serve reading and
    // writing.
    field("CriteriaType", EnumMember(criteria.CriteriaType, &ParseLogicCriteriaType, &LogicCriteriaTypeName));
    field("CriteriaValue", criteria.CriteriaValue);
    field("AdditionalCriteriaValue", criteria.AdditionalCriteriaValue);
};
} // namespace

LogicCriteria LogicCriteria::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<LogicCriteria>(node, path, CriteriaFields);
}

void from_json(const nlohmann::json& node, LogicCriteria& value)
{
    value = LogicCriteria::FromJson(node, "");
}

void to_json(nlohmann::json& node, const LogicCriteria& value)
{
    node = ConfigJsonWriter::WriteFields(value, CriteriaFields);
}

} // namespace ZembraClicker
