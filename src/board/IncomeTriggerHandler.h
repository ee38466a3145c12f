#pragma once
// The pool of floating income texts of the main screen. A lap payment asks for a text at the
// paying item; an idle text is reused when there is one, so the pool only grows to the largest
// number of texts alive at one time. A full, boosted board pays many times a second: a new text
// starts a little above or below its item when that keeps it clear of the texts still rising;
// with no clear start it waits a moment for one (the money is already paid, only the text waits).
#include "board/IncomeTextWithImageHandler.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker
{

class IncomeTriggerHandler : public Engine::Component
{
public:
    // Builds a new text under the given parent from the text template.
    using TextFactory = std::function<IncomeTextWithImageHandler&(Engine::GameObject& parent)>;
    void Construct(TextFactory incomeFxTemplate) { _incomeFxTemplate = std::move(incomeFxTemplate); }

    // Shows "+" followed by the text at the world position. A text given its creature's lane
    // keeps to it and starts at once: one text a creature at a time never meets another there.
    void TriggerIncomeFx(const std::string& text, Engine::Vec3 worldPosition,
                         const std::optional<IncomeTextWithImageHandler::Lane>& lane = std::nullopt);
    // The world area the texts stay inside (the board between the screen's top and bottom
    // rows); none means anywhere.
    void KeepTextsInside(const Engine::Rect& worldArea);
    // Texts made so far (idle or alive).
    int CreatedCount() const { return _createdCount; }
    std::size_t IdleCount() const { return _incomeFxPool.size(); }

    // How far above or below its item a text may start, in world units.
    static constexpr float MaxStagger = 2.4f;
    // The longest a text waits for a clear start before it rises anyway, in seconds.
    static constexpr float MaxWait = 0.8f;
    // Texts waiting for a clear start.
    std::size_t WaitingCount() const { return _waiting.size(); }

protected:
    void Update(float dt) override;
    void OnDestroy() override { _subscriptions.clear(); }

private:
    void ReturnToPool(IncomeTextWithImageHandler& text);
    // Moves the just started text to the start nearest its item whose path stays clear of the
    // others (true); with none clear, to the one that overlaps them least (false).
    bool Stagger(IncomeTextWithImageHandler& text);
    // Starts the text; one with no clear start is hidden again if it may wait (false).
    bool Launch(IncomeTextWithImageHandler& text, bool mayWait);

    struct Waiting
    {
        Engine::Handle<IncomeTextWithImageHandler> text;
        float waited;
    };

    // The corners a sampled path stays between, taken as Rect::Intersect takes them: two paths
    // whose boxes do not overlap cannot overlap at any sample.
    struct PathBox
    {
        float left = std::numeric_limits<float>::infinity();
        float bottom = std::numeric_limits<float>::infinity();
        float right = -std::numeric_limits<float>::infinity();
        float top = -std::numeric_limits<float>::infinity();
        static PathBox Of(const Engine::Rect& r)
        {
            PathBox box;
            box.Add(r);
            return box;
        }
        void Add(const Engine::Rect& r)
        {
            left = std::min(left, r.x);
            bottom = std::min(bottom, r.y);
            right = std::max(right, r.x + r.width);
            top = std::max(top, r.y + r.height);
        }
        bool Meets(const PathBox& o) const
        {
            return right > o.left && o.right > left && top > o.bottom && o.top > bottom;
        }
    };
    // Another text still rising, as Stagger sees it.
    struct Rising
    {
        const IncomeTextWithImageHandler* text;
        Engine::Rect now;
        float life;
        PathBox path;
    };

    TextFactory _incomeFxTemplate;
    std::deque<Engine::Handle<IncomeTextWithImageHandler>> _incomeFxPool;
    std::vector<Engine::Handle<IncomeTextWithImageHandler>> _created;
    std::vector<Waiting> _waiting;
    std::vector<Engine::Subscription> _subscriptions;
    int _createdCount = 0;
    std::optional<Engine::Rect> _area;
    // Stagger's working lists, kept so that a payment allocates nothing once they have grown.
    std::vector<Rising> _rising;
    std::vector<std::size_t> _near;
};

} // namespace ZembraClicker
