/*
 * Parse drives one private reader with a single cursor over the text: it skips whitespace and
 * comments, steps over an XML declaration, reads the root and then requires the text to end.
 * Element does the main work, calling itself for each child, so the call stack holds the open
 * tags. The helpers share the cursor and move it only forwards. A failure writes its message and
 * offset once, and each caller then returns without reading on.
 */
#pragma once
// A strict little XML reader for the sprites' SVG files: it accepts only well-formed documents
// (one root, matched tags, quoted attributes, known entities) and lists every element with its
// attributes, so the tests can check what the rasteriser will be given.
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker::Tests
{

// One tag in a flat list: neither nesting nor the text between tags is kept.
struct SvgElement
{
    std::string Name;
    // Values are stored as written, with entities still encoded, and the map orders them by name
    // rather than by position in the tag.
    std::map<std::string, std::string> Attributes;
};

class UiSvgReader
{
public:
    // Elements in document order (the root first), or nothing with `error` set.
    static std::optional<std::vector<SvgElement>> Parse(const std::string& text, std::string& error)
    {
        UiSvgReader reader(text);
        std::vector<SvgElement> elements;
        reader.SkipMisc();
        if (reader.StartsWith("<?xml"))
        {
            const auto end = text.find("?>", reader._at);
            if (end == std::string::npos)
                return reader.Fail(error, "unterminated XML declaration");
            reader._at = end + 2;
        }
        reader.SkipMisc();
        if (!reader.Element(elements, error))
            return std::nullopt;
        reader.SkipMisc();
        if (reader._at != text.size())
            return reader.Fail(error, "content after the root element");
        return elements;
    }

private:
    explicit UiSvgReader(const std::string& text) : _text(text) {}

    // Returning nullopt lets Parse report and return in one statement; Element returns bool, so it
    // drops the result. The offset is the cursor's at the time of the call, so move the cursor
    // only after a check has passed.
    std::nullopt_t Fail(std::string& error, const std::string& what) const
    {
        error = what + " at offset " + std::to_string(_at);
        return std::nullopt;
    }
    bool StartsWith(const char* prefix) const
    {
        // The cursor may equal the text size, where compare sees an empty rest and no prefix
        // matches; beyond the size it would throw.
        return _text.compare(_at, std::char_traits<char>::length(prefix), prefix) == 0;
    }
    void SkipSpace()
    {
        // The cast matters because isspace is undefined for negative char values, which UTF-8
        // bytes can give.
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at])))
            ++_at;
    }
    // Whitespace and comments.
    void SkipMisc()
    {
        for (;;)
        {
            SkipSpace();
            if (!StartsWith("<!--"))
                return;
            const auto end = _text.find("-->", _at);
            _at = end == std::string::npos ? _text.size() : end + 3;
        }
    }
    // Returns an empty string, with the cursor unmoved, when no name character is next; callers
    // test for that.
    std::string Name()
    {
        const auto start = _at;
        while (_at < _text.size() &&
               (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '-' ||
                _text[_at] == '_' || _text[_at] == ':' || _text[_at] == '.'))
            ++_at;
        return _text.substr(start, _at - start);
    }
    bool CheckEntities(const std::string& value) const
    {
        for (std::size_t i = value.find('&'); i != std::string::npos; i = value.find('&', i + 1))
        {
            const auto semi = value.find(';', i);
            if (semi == std::string::npos)
                return false;
            // For "a&lt;b", i is 1 and semi is 4, so four characters are taken: "&lt;".
            const auto entity = value.substr(i, semi - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;" &&
                entity != "&apos;" && entity.rfind("&#", 0) != 0)
                return false;
        }
        return true;
    }
    // Expects the cursor on the opening "<" and on success leaves it just past the element. On
    // failure the list may already hold some elements, which Parse discards.
    bool Element(std::vector<SvgElement>& elements, std::string& error)
    {
        if (!StartsWith("<"))
        {
            Fail(error, "expected an element");
            return false;
        }
        ++_at;
        SvgElement element;
        element.Name = Name();
        if (element.Name.empty())
        {
            Fail(error, "element without a name");
            return false;
        }
        for (;;)
        {
            SkipSpace();
            if (StartsWith("/>"))
            {
                _at += 2;
                elements.push_back(std::move(element));
                return true;
            }
            if (StartsWith(">"))
            {
                ++_at;
                break;
            }
            const auto attribute = Name();
            SkipSpace();
            if (attribute.empty() || !StartsWith("="))
            {
                Fail(error, "malformed attribute in <" + element.Name + ">");
                return false;
            }
            ++_at;
            SkipSpace();
            if (!StartsWith("\"") && !StartsWith("'"))
            {
                Fail(error, "unquoted attribute " + attribute);
                return false;
            }
            const char quote = _text[_at++];
            // Only the quote that opened the value closes it, so the other kind may appear inside.
            const auto end = _text.find(quote, _at);
            if (end == std::string::npos)
            {
                Fail(error, "unterminated attribute " + attribute);
                return false;
            }
            const auto value = _text.substr(_at, end - _at);
            if (value.find('<') != std::string::npos || !CheckEntities(value))
            {
                Fail(error, "bad character in attribute " + attribute);
                return false;
            }
            // emplace leaves an existing key alone and reports false, which exposes the repeated
            // name.
            if (!element.Attributes.emplace(attribute, value).second)
            {
                Fail(error, "duplicate attribute " + attribute);
                return false;
            }
            _at = end + 1;
        }
        // Copied first, because the move below leaves element.Name unspecified and the closing tag
        // still needs it.
        const auto name = element.Name;
        // Added before any child is read, which puts parents ahead of their children.
        elements.push_back(std::move(element));
        for (;;)
        {
            const auto textEnd = _text.find('<', _at);
            if (textEnd == std::string::npos)
            {
                Fail(error, "unclosed <" + name + ">");
                return false;
            }
            if (!CheckEntities(_text.substr(_at, textEnd - _at)))
            {
                Fail(error, "bad entity in text");
                return false;
            }
            _at = textEnd;
            // Must come before the child branch: a comment also starts with "<" and would fail
            // there as an element without a name.
            if (StartsWith("<!--"))
            {
                SkipMisc();
                continue;
            }
            if (StartsWith("</"))
            {
                _at += 2;
                if (Name() != name)
                {
                    Fail(error, "mismatched closing tag for <" + name + ">");
                    return false;
                }
                SkipSpace();
                if (!StartsWith(">"))
                {
                    Fail(error, "malformed closing tag");
                    return false;
                }
                ++_at;
                return true;
            }
            if (!Element(elements, error))
                return false;
        }
    }

    const std::string& _text;
    std::size_t _at = 0;
};

} // namespace ZembraClicker::Tests
