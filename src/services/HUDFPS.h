#pragma once
// The frame-rate readout of the developer tools: "FPS: " and the frames a second averaged over
// the last `frequency` seconds, green from 30 on, red below, yellow at 10 and less.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class Text;
}

namespace ZembraClicker
{

class HUDFPS : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> LabelText;
    float frequency = 0.5f;
    int nbDecimal = 1;
    bool updateColor = true;

    // "FPS: 59.9" for 59.94 with one decimal (decimals kept within 0..10).
    static std::string Format(float framesPerSecond, int decimals);
    static Engine::Color ColorFor(float framesPerSecond);
    float LastValue() const { return _value; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Compute();
    void Show() const;

    float _accumulated = 0.0f;
    int _frames = 0;
    float _sinceCompute = 0.0f;
    float _value = 0.0f;
    Engine::Color _color = Engine::Color::White();
};

} // namespace ZembraClicker
