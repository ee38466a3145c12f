#pragma once
// The current pose of one skeleton instance: every bone's local placement and its matrix in
// skeleton space, every slot's attachment and colour. Animations write into it; drawing reads
// it. Skeleton space is the file's (design pixels, y down).
#include "engine/base/Math.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class SkeletonPose
{
public:
    struct Bone
    {
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
        Affine2D world; // bone space to skeleton space
    };
    struct Slot
    {
        std::optional<std::string> attachment;
        Color color{};
    };

    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    void SetToSetupPose();
    // Writes the animation's values at time (seconds into it, already wrapped or clamped).
    void Apply(const SkeletonAnimationData& animation, float time);
    // Recomputes the bone matrices from the local placements; parents come first in the list.
    void UpdateWorldTransforms();

    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    // A slot's sprite placement in skeleton space (the sprite centred on its origin).
    Affine2D SlotTransform(std::size_t slot) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

} // namespace Engine
