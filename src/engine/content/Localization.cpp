/*
 * Turns a language's JSON table into a map of terms and serves texts from it. SetLanguage reads
 * the file and passes its content to LoadTable, which replaces the table and raises
 * LanguageChanged. Format chains Get and Substitute, so a missing term, which Get returns as
 * itself, also has its placeholders filled in.
 */
#include "engine/content/Localization.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{

Localization::Localization(Runtime& runtime)
{
    // Without an Application the folder stays empty, and SetLanguage then looks relative to the
    // working directory until SetFolder is called.
    if (auto* application = runtime.GetService<Application>())
        _folder = application->streamingAssetsPath / "Localization";
}

bool Localization::SetLanguage(std::string_view language)
{
    std::filesystem::path path = _folder / (std::string(language) + ".json");
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        Log::Error("Localization table {0} cannot be read.", path.string());
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    return LoadTable(language, buffer.str());
}

bool Localization::LoadTable(std::string_view language, std::string_view json)
{
    // The final false turns exceptions off: malformed JSON comes back as a discarded value, tested
    // next.
    nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Log::Error("Localization table {0} is not a JSON object of texts.", language);
        return false;
    }
    // Filled separately from the live table, so no term of the previous language lingers in the
    // new one.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [term, text] : root.items())
    {
        if (!text.is_string())
        {
            Log::Warning("Localization term {0} of {1} is not a text; skipped.", term, language);
            continue;
        }
        texts[term] = text.get<std::string>();
    }
    // The table and language must be in place before the event is raised, because listeners such
    // as LocalizedText read them at once. Clearing the reported terms lets gaps in the new table
    // be logged again.
    _texts = std::move(texts);
    _language = std::string(language);
    _reportedMissing.clear();
    LanguageChanged.Raise();
    return true;
}

bool Localization::Has(std::string_view term) const
{
    return _texts.find(term) != _texts.end();
}

std::string Localization::Get(std::string_view term) const
{
    auto it = _texts.find(term);
    if (it != _texts.end())
        return it->second;
    // insert reports true only the first time a term is added, which limits the warning to one per
    // term and table. The set is mutable so that this const lookup can record it.
    if (_reportedMissing.insert(std::string(term)).second)
        Log::Warning("Localization term not found: {0} ({1}).", term,
                     _language.empty() ? "no language" : _language);
    return std::string(term);
}

std::string Localization::Format(std::string_view term, const Parameters& params) const
{
    return Substitute(Get(term), params);
}

std::string Localization::Substitute(std::string_view text, const Parameters& params)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        std::size_t open = text.find('{', i);
        if (open == std::string_view::npos)
            break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos)
            break;
        // Copies the plain text before the brace, whether or not the name turns out to be known.
        result.append(text.substr(i, open - i));
        auto it = params.find(text.substr(open + 1, close - open - 1));
        if (it != params.end())
        {
            result.append(it->second);
            i = close + 1;
        }
        else
        {
            // Not a known parameter: keep the brace and look again just after it.
            result.push_back('{');
            // Stepping past just the brace lets a later placeholder still match. In "{x {NAME}"
            // with NAME = Bo, the first try looks up "x {NAME" and fails, the second starts at the
            // inner brace, and the result is "{x Bo".
            i = open + 1;
        }
    }
    // The tail after the last placeholder, including a brace that is never closed.
    result.append(text.substr(i));
    return result;
}

} // namespace Engine
