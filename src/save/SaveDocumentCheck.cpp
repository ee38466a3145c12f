/*
 * Walks a parsed save tree from the root through the global record, world by world and platform by
 * platform, and stops at the first required member that is absent or null, returning its path as
 * text. It tests presence rather than whether a value makes sense, and leaves world and platform
 * lists of the wrong kind to the record reader.
 */
#include "save/SaveDocumentCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZembraClicker
{

namespace
{
// A null counts as absent. The operator[] lookups below come after a test that the key exists,
// because on a const json that operator must not be given a missing key.
bool Has(const nlohmann::json& node, const char* member)
{
    auto found = node.find(member);
    return found != node.end() && !found->is_null();
}
} // namespace

std::optional<std::string> SaveDocumentCheck::FindMissingMember(const nlohmann::json& root)
{
    if (!root.is_object())
        return std::string("the document is not an object");
    const char* globalName = "GlobalPlayerInfoSaveEntryDto";
    if (!Has(root, globalName) || !root[globalName].is_object())
        return std::string(globalName);
    const nlohmann::json& global = root[globalName];
    if (!Has(global, "HardCurrency"))
        return fmt::format("{0}.HardCurrency", globalName);
    auto worlds = global.find("PlayerInfoSaveEntrysList");
    // No world list at all is repaired at load: every missing world starts over, none is lost.
    if (worlds == global.end() || !worlds->is_array())
        return std::nullopt;
    for (std::size_t w = 0; w < worlds->size(); ++w)
    {
        const nlohmann::json& world = (*worlds)[w];
        std::string path = fmt::format("{0}.PlayerInfoSaveEntrysList[{1}]", globalName, w);
        if (!world.is_object())
            return path;
        for (const char* member : {"Money", "Level", "PlatformInfoDtos"})
            if (!Has(world, member))
                return fmt::format("{0}.{1}", path, member);
        const nlohmann::json& platforms = world["PlatformInfoDtos"];
        if (!platforms.is_array())
            continue; // the reader names the wrong kind
        for (std::size_t p = 0; p < platforms.size(); ++p)
        {
            const nlohmann::json& platform = platforms[p];
            std::string platformPath = fmt::format("{0}.PlatformInfoDtos[{1}]", path, p);
            if (platform.is_null())
                continue;
            // A null ParkedItem is accepted, so the key is tested with contains and not with Has.
            // Without the key in the third platform of the second world, the path ends in
            // PlayerInfoSaveEntrysList[1].PlatformInfoDtos[2].ParkedItem.
            if (!platform.is_object() || !platform.contains("ParkedItem"))
                return platformPath + ".ParkedItem";
            const nlohmann::json& item = platform["ParkedItem"];
            if (item.is_object() && !Has(item, "Level"))
                return platformPath + ".ParkedItem.Level";
        }
    }
    return std::nullopt;
}

} // namespace ZembraClicker
