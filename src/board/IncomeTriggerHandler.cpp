/*
 * Shows floating income texts, reusing finished ones from a pool and building a new one only when
 * the pool has none. A text with a lane starts at once inside it; one without goes through Launch,
 * where Stagger looks for a height whose path is clear of the texts still rising. If there is
 * none, the text is hidden and queued, and Update tries it again until it fits or has waited
 * MaxWait. OnFinished, subscribed once when a text is built, brings it back to the pool.
 */
#include "board/IncomeTriggerHandler.h"

#include "engine/scene/GameObject.h"

#include <array>
#include <limits>

namespace ZembraClicker
{

void IncomeTriggerHandler::TriggerIncomeFx(const std::string& text, Engine::Vec3 worldPosition,
                                           const std::optional<IncomeTextWithImageHandler::Lane>& lane)
{
    IncomeTextWithImageHandler* fx = nullptr;
    // A pooled handle may belong to a text destroyed meanwhile, so empty ones are dropped until a
    // live text turns up.
    while (!fx && !_incomeFxPool.empty())
    {
        fx = _incomeFxPool.front().Get();
        _incomeFxPool.pop_front();
    }
    if (!fx)
    {
        if (!_incomeFxTemplate)
            return;
        fx = &_incomeFxTemplate(Object());
        ++_createdCount;
        _created.push_back(fx->GetHandle<IncomeTextWithImageHandler>());
        _subscriptions.push_back(Engine::Subscription(
            fx->OnFinished, [this](IncomeTextWithImageHandler& finished) { ReturnToPool(finished); }));
    }
    if (fx->LabelText)
        fx->LabelText->SetText("+" + text);
    Engine::Vec2 local = Object().InverseTransformPoint({worldPosition.x, worldPosition.y});
    fx->Object().SetLocalPosition({local.x, local.y, fx->Object().LocalPosition().z});
    fx->SetCurrentPositionAsDefault();
    if (lane)
    {
        // Started free, then placed in its lane: starting above the lane's top is not reaching it.
        fx->KeepInside(std::nullopt);
        fx->StartAnimation();
        // With both areas set the text keeps to their overlap; if they share nothing the lane
        // alone counts, as an empty area would leave no room.
        const Engine::Rect common = _area ? _area->Intersect(lane->Area) : lane->Area;
        fx->KeepInside(common.width > 0.0f && common.height > 0.0f ? common : lane->Area);
        fx->RiseWithin(*lane);
        return;
    }
    fx->KeepInside(_area);
    if (!Launch(*fx, true))
        _waiting.push_back({fx->GetHandle<IncomeTextWithImageHandler>(), 0.0f});
}

bool IncomeTriggerHandler::Stagger(IncomeTextWithImageHandler& text)
{
    // Each text's bounds are taken once: the paths below are sampled many times.
    std::vector<Rising>& rising = _rising;
    rising.clear();
    for (const auto& handle : _created)
        if (const IncomeTextWithImageHandler* other = handle.Get();
            other && other != &text && other->IsRising())
        {
            const Engine::Rect now = other->WorldBounds();
            const float life = other->LifetimeLeftAlong(now, {});
            rising.push_back({other, now, life, PathBox::Of(other->PathBoundsFor(now, life))});
        }
    if (rising.empty())
        return true;
    // Its path sampled over its life against each other text's for as long as that one lives.
    constexpr int Samples = 10;
    const Engine::Rect mineNow = text.WorldBounds();
    const float height = mineNow.height;
    const float step = height * 0.5f;
    // The overlap only grows sample by sample: once it reaches the best so far, this start
    // cannot win and the rest need not be summed. A text whose path box misses this one's adds
    // nothing at any sample and is left out.
    auto overlap = [&](float offset, float enough)
    {
        // Life depends on the start, since a higher one reaches the top sooner and is cut short,
        // so it is worked out for each offset.
        const float life = text.LifetimeLeftAlong(mineNow, {0.0f, offset});
        std::array<Engine::Rect, Samples + 1> mine;
        PathBox mineBox;
        for (int i = 0; i <= Samples; ++i)
        {
            mine[std::size_t(i)] =
                text.WorldBoundsAfter(mineNow, life * static_cast<float>(i) / Samples, {0.0f, offset});
            mineBox.Add(mine[std::size_t(i)]);
        }
        std::vector<std::size_t>& near = _near;
        near.clear();
        for (std::size_t j = 0; j < rising.size(); ++j)
            if (mineBox.Meets(rising[j].path))
                near.push_back(j);
        float worst = 0.0f;
        for (int i = 0; i <= Samples && !near.empty(); ++i)
        {
            // Both texts are timed from now, so the other one counts only while it still lives at
            // t. With a life of 1 second the samples lie 0.1 apart, and a common patch of 0.5 by
            // 0.2 at three of them adds 0.3.
            const float t = life * static_cast<float>(i) / Samples;
            for (const std::size_t j : near)
                if (const Rising& other = rising[j]; t < other.life)
                {
                    const Engine::Rect common =
                        mine[std::size_t(i)].Intersect(other.text->WorldBoundsAfter(other.now, t, {}));
                    if (common.width > 0.0f && common.height > 0.0f)
                        worst += common.width * common.height;
                }
            if (worst >= enough)
                return worst;
        }
        return worst;
    };
    float best = 0.0f;
    float bestOverlap = overlap(0.0f, std::numeric_limits<float>::infinity());
    // Starts are tried outwards in half heights, below before above: a text 1 unit high tries
    // -0.5, 0.5, -1 and so on up to 2, as 2.5 is past MaxStagger. Only a strictly smaller overlap
    // replaces the best, so a tie keeps the start nearer the item.
    for (int k = 1; bestOverlap > 0.0f && static_cast<float>(k) * step <= MaxStagger; ++k)
        for (const float offset : {-static_cast<float>(k) * step, static_cast<float>(k) * step})
        {
            const float o = overlap(offset, bestOverlap);
            if (o < bestOverlap)
            {
                best = offset;
                bestOverlap = o;
            }
        }
    if (best != 0.0f)
        text.MoveBy({0.0f, best});
    return bestOverlap <= 0.0f;
}

bool IncomeTriggerHandler::Launch(IncomeTextWithImageHandler& text, bool mayWait)
{
    text.StartAnimation();
    // Stagger runs first in this test, so a text that may not wait is still moved to its least
    // crowded start.
    if (Stagger(text) || !mayWait)
        return true;
    text.Object().SetActive(false);
    return false;
}

void IncomeTriggerHandler::Update(float dt)
{
    // Queue order gives the longest waiting text the first try, and one launched here already
    // counts as rising for those after it.
    for (auto it = _waiting.begin(); it != _waiting.end();)
    {
        it->waited += dt;
        IncomeTextWithImageHandler* text = it->text.Get();
        if (!text || Launch(*text, it->waited < MaxWait))
            it = _waiting.erase(it);
        else
            ++it;
    }
}

void IncomeTriggerHandler::KeepTextsInside(const Engine::Rect& worldArea)
{
    _area = worldArea;
}

void IncomeTriggerHandler::ReturnToPool(IncomeTextWithImageHandler& text)
{
    _incomeFxPool.push_back(text.GetHandle<IncomeTextWithImageHandler>());
}

} // namespace ZembraClicker
