#pragma once
// The game's texts in the current language: one table per language,
// content/Localization/<language>.json, an object mapping each term to its text. Texts name
// parameters as {NAME}. A term missing from the table shows as the term itself (logged once),
// so a gap is visible on screen without breaking anything.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine
{

class Runtime;

class Localization : public EngineService
{
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    // The folder defaults to <streaming assets>/Localization when the runtime has an Application.
    explicit Localization(Runtime& runtime);

    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    const std::filesystem::path& Folder() const { return _folder; }
    // Loads <folder>/<language>.json; on failure (logged) the current table stays.
    bool SetLanguage(std::string_view language);
    // Installs a table from JSON text; false (logged) when it is not an object of texts.
    bool LoadTable(std::string_view language, std::string_view json);
    const std::string& Language() const { return _language; }

    bool Has(std::string_view term) const;
    // The text, or the term itself when it is missing.
    std::string Get(std::string_view term) const;
    // The text with every {NAME} of params replaced; unknown parameters stay as written.
    std::string Format(std::string_view term, const Parameters& params) const;
    // Replaces {NAME} placeholders in any text, in one pass (values are not scanned again).
    static std::string Substitute(std::string_view text, const Parameters& params);

    // Raised after the table changed.
    Event<> LanguageChanged;

private:
    std::filesystem::path _folder;
    std::string _language;
    std::map<std::string, std::string, std::less<>> _texts;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace Engine
