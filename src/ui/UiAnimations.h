#pragma once
// The pop-in every window uses: the element jumps to a tenth of its scale and grows back with an
// overshoot, appended to a sequence or run alongside its last step.
#include "engine/motion/Sequence.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

class UiAnimations
{
public:
    static void AddPopInElementToSequence(float time, Engine::Sequence& sequence,
                                          Engine::GameObject& element);
    static void JoinPopInElementToSequence(float time, Engine::Sequence& sequence,
                                           Engine::GameObject& element);
};

} // namespace ZembraClicker
