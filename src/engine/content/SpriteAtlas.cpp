/*
 * Builds an atlas from a folder of SVG files, taking just the size and stretch borders from each
 * file's opening tag. LoadFolder reads a file, ReadSvgHeader extracts the values with the two text
 * helpers, and Add stores the sprite under its file name. The tag is searched as plain text rather
 * than parsed as XML. A file that fails is logged and left out, so one bad sprite does not cost
 * the whole atlas.
 */
#include "engine/content/SpriteAtlas.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Engine
{
namespace
{
// The value of attribute name inside the element text, or empty.
std::string_view Attribute(std::string_view element, std::string_view name)
{
    std::size_t pos = 0;
    while ((pos = element.find(name, pos)) != std::string_view::npos)
    {
        // The name must follow whitespace, or looking for "width" would match the end of
        // "stroke-width".
        bool startsWord = pos > 0 && (element[pos - 1] == ' ' || element[pos - 1] == '\n' ||
                                      element[pos - 1] == '\t' || element[pos - 1] == '\r');
        std::size_t after = pos + name.size();
        while (after < element.size() && element[after] == ' ')
            ++after;
        if (startsWord && after < element.size() && element[after] == '=')
        {
            ++after;
            while (after < element.size() && element[after] == ' ')
                ++after;
            if (after < element.size() && (element[after] == '"' || element[after] == '\''))
            {
                char quote = element[after];
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                std::size_t end = element.find(quote, after + 1);
                if (end != std::string_view::npos)
                    return element.substr(after + 1, end - after - 1);
            }
        }
        // Not the attribute itself; go on behind this match, which also guarantees that the search
        // advances.
        pos = after;
    }
    return {};
}

// Numbers separated by spaces or commas; a "px" unit is allowed, any other unit is refused.
bool Numbers(std::string_view text, std::vector<float>& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < text.size())
    {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        if (i >= text.size())
            break;
        float value = 0.0f;
        // from_chars ignores the locale, so the decimal separator is always a dot. A number out of
        // float range is an error and refuses the whole text.
        auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (result.ec != std::errc())
            return false;
        i = static_cast<std::size_t>(result.ptr - text.data());
        if (text.substr(i, 2) == "px")
            i += 2;
        // What follows the number and its optional "px" must be a separator or the end: "64px"
        // gives 64, while "100%" and "10em" are refused. On refusal, out may hold the numbers read
        // so far, so use it only after true.
        if (i < text.size() && text[i] != ' ' && text[i] != ',')
            return false;
        out.push_back(value);
    }
    // Empty text counts as failure, which is how a missing attribute reaches the callers.
    return !out.empty();
}
} // namespace

// Fills size and borders and returns true, or returns false with a reason in error. The sprite may
// be partly filled on failure, so it should then be dropped, as LoadFolder does.
bool SpriteAtlas::ReadSvgHeader(std::string_view svg, SpriteData& sprite, std::string& error)
{
    std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos)
    {
        error = "no <svg> element";
        return false;
    }
    std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos)
    {
        error = "the <svg> element is not closed";
        return false;
    }
    std::string_view element = svg.substr(start, end - start);
    std::vector<float> width, height, viewBox, border;
    // Both must be readable as numbers, otherwise the viewBox decides: width="100%" with
    // viewBox="0 0 64 32" gives a size of 64 by 32, from its third and fourth values.
    bool hasSize =
        Numbers(Attribute(element, "width"), width) && Numbers(Attribute(element, "height"), height);
    if (hasSize)
        sprite.size = {width[0], height[0]};
    else if (Numbers(Attribute(element, "viewBox"), viewBox) && viewBox.size() == 4)
        sprite.size = {viewBox[2], viewBox[3]};
    else
    {
        error = "no width and height (in pixels) and no viewBox";
        return false;
    }
    if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f)
    {
        error = "the size is not positive";
        return false;
    }
    std::string_view borderText = Attribute(element, "data-border");
    // An absent or empty attribute leaves the sprite's borders as they were.
    if (!borderText.empty())
    {
        if (!Numbers(borderText, border) || (border.size() != 1 && border.size() != 4))
        {
            error = "data-border must be one number or four (left bottom right top)";
            return false;
        }
        // One number serves all sides: "8" becomes 8, 8, 8, 8. The braces copy the values before
        // the vector is overwritten, so reading border[0] here is fine.
        if (border.size() == 1)
            border = {border[0], border[0], border[0], border[0]};
        sprite.borderLeft = border[0];
        sprite.borderBottom = border[1];
        sprite.borderRight = border[2];
        sprite.borderTop = border[3];
    }
    return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(std::string name, const std::filesystem::path& folder)
{
    auto atlas = std::make_shared<SpriteAtlas>(name);
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
    {
        // The extension is compared exactly, so a file ending in .SVG is passed over without a
        // message.
        if (!item.is_regular_file() || item.path().extension() != ".svg")
            continue;
        std::ifstream file(item.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << file.rdbuf();
        auto sprite = std::make_shared<SpriteData>();
        sprite->name = item.path().stem().string();
        sprite->atlas = name;
        sprite->sourcePath = item.path().string();
        std::string error;
        // If the file did not open, the header is not examined and error stays empty, which
        // selects the "cannot be read" wording below.
        if (!file || !ReadSvgHeader(buffer.str(), *sprite, error))
        {
            Log::Error("Sprite {0} of atlas {1} cannot be used: {2}.", item.path().filename().string(), name,
                       error.empty() ? "cannot be read" : error);
            continue;
        }
        atlas->Add(std::move(sprite));
    }
    // Set when the folder cannot be opened; the loop then has nothing to visit and the caller
    // receives an empty atlas, not null.
    if (ec)
        Log::Error("Atlas folder {0} cannot be read: {1}.", folder.string(), ec.message());
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites)
        names.push_back(name);
    return names;
}

void SpriteAtlas::Add(Sprite sprite)
{
    // A null sprite is ignored, and a second one of the same name replaces the first. Reading the
    // name beside std::move works because the move happens only in the assignment, after the key
    // has been looked up.
    if (sprite)
        _sprites[sprite->name] = std::move(sprite);
}

} // namespace Engine
