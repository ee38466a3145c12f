#include "tutorialflow/TalkingPersonHandler.h"

#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void TalkingPersonHandler::OpenDialog(const std::string& term, bool holdTheScreen)
{
    if (auto* localize = MainTextLocalize.Get())
        localize->SetTerm(term);
    if (auto* shade = Shade.Get())
        shade->SetActive(holdTheScreen);
    Object().SetActive(true);
}

void TalkingPersonHandler::OnUserClicked()
{
    if (!IsShown())
        return;
    HideQuietly();
    OnTalkingPersonClosed.Raise();
}

void TalkingPersonHandler::HideQuietly()
{
    if (auto* localize = MainTextLocalize.Get())
        localize->SetTerm("");
    if (auto* text = Text.Get())
        text->SetText("");
    Object().SetActive(false);
}

bool TalkingPersonHandler::IsShown() const
{
    return Object().ActiveInHierarchy();
}

std::string TalkingPersonHandler::CurrentTerm() const
{
    const auto* localize = MainTextLocalize.Get();
    return IsShown() && localize ? localize->Term() : std::string();
}

} // namespace ZembraClicker
