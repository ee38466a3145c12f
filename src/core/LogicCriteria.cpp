/*
 * Converts a criterion, a type with two accompanying values, between JSON and its record.
 */
#include "core/LogicCriteria.h"

#include "core/ConfigJsonReader.h"
#include "core/ConfigJsonWriter.h"

namespace ZembraClicker
{

LogicCriteria LogicCriteria::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    LogicCriteria criteria;
    // The parser is passed as a function so the generic reader can turn text into this enum; it
    // gives nullopt for unlisted names.
    reader.ReadEnum("CriteriaType", criteria.CriteriaType, &ParseLogicCriteriaType);
    reader.Read("CriteriaValue", criteria.CriteriaValue);
    reader.Read("AdditionalCriteriaValue", criteria.AdditionalCriteriaValue);
    return criteria;
}

void from_json(const nlohmann::json& node, LogicCriteria& value)
{
    value = LogicCriteria::FromJson(node, "");
}

void to_json(nlohmann::json& node, const LogicCriteria& value)
{
    // An unlisted type has an empty name and is written as its number.
    node = nlohmann::json{
        {"CriteriaType",
         ConfigJsonWriter::EnumValue(value.CriteriaType, LogicCriteriaTypeName(value.CriteriaType))},
        {"CriteriaValue", value.CriteriaValue},
        {"AdditionalCriteriaValue", value.AdditionalCriteriaValue}};
}

} // namespace ZembraClicker
