/*
 * Formats a term through Localization and pushes the result to a setter. Changes of term,
 * parameter, setter or language all end in Refresh, which does nothing until Awake has found the
 * service.
 */
#include "engine/content/LocalizedText.h"

#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

void LocalizedText::Awake()
{
    // A setter supplied before Awake takes precedence over the object's Text.
    if (!_setter)
        if (Text* text = Object().GetComponent<Text>())
        {
            Handle<Text> handle = text->GetHandle<Text>();
            _setter = [handle](const std::string& value)
            {
                if (handle)
                    handle->SetText(value);
            };
        }
    _localization = &GetRuntime().Service<Localization>();
    // The callback captures this, so OnDestroy resets the subscription.
    _languageChanged = Subscription(_localization->LanguageChanged, [this] { Refresh(); });
}

void LocalizedText::SetTextSetter(TextSetter setter)
{
    _setter = std::move(setter);
    Refresh();
}

void LocalizedText::SetTerm(std::string term)
{
    // Parameters are kept when the term changes. An empty term is stored, but Refresh then leaves
    // the last text standing.
    if (term == _term)
        return;
    _term = std::move(term);
    Refresh();
}

void LocalizedText::SetParameterValue(const std::string& name, std::string value)
{
    auto it = _parameters.find(name);
    if (it != _parameters.end() && it->second == value)
        return;
    _parameters[name] = std::move(value);
    Refresh();
}

void LocalizedText::Refresh()
{
    // Before Awake there is no table to read; Awake's OnEnable refreshes.
    if (!_localization || _term.empty())
        return;
    // Updated even without a setter, so CurrentText still works.
    _current = _localization->Format(_term, _parameters);
    if (_setter)
        _setter(_current);
}

} // namespace Engine
