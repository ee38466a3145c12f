#pragma once
// The members a save document cannot do without. The record reader keeps a default for any
// missing member, which is right for members added over the years but wrong for the ones every
// document has always carried: a missing money, level or board would otherwise start that world
// over without a word. A document lacking one of them is damaged and is not used.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace ZembraClicker
{

class SaveDocumentCheck
{
public:
    // The first missing or null required member, named by its path; nothing when all are there.
    static std::optional<std::string> FindMissingMember(const nlohmann::json& root);
};

} // namespace ZembraClicker
