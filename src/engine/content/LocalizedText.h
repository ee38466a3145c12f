#pragma once
// Keeps a text bound to a localization term and its parameters: it rewrites the text when the
// term, a parameter or the language changes. The text goes to the UI Text of its object, or to
// the setter it is given instead.
#include "engine/base/Event.h"
#include "engine/content/Localization.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine
{

class LocalizedText : public Component
{
public:
    using TextSetter = std::function<void(const std::string&)>;

    void SetTextSetter(TextSetter setter);
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    // Refreshes only when the value actually changes.
    void SetParameterValue(const std::string& name, std::string value);
    const Localization::Parameters& Parameters() const { return _parameters; }
    // The text as last written.
    const std::string& CurrentText() const { return _current; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { _languageChanged.Reset(); }

private:
    TextSetter _setter;
    std::string _term;
    Localization::Parameters _parameters;
    std::string _current;
    Localization* _localization = nullptr;
    Subscription _languageChanged;
};

} // namespace Engine
