// GetComponent answers for the kinds the per-frame walks look up from a slot kept on the object
// instead of searching; it must answer as the search did: the first live one, in the order added.
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace
{
// A component of no tagged kind, to sit between the tagged ones.
class Bystander : public Component
{
};

template <typename T> class KindLookupTest : public ::testing::Test
{
protected:
    Runtime runtime;
};

using TaggedKinds = ::testing::Types<RectTransform, Canvas, CanvasGroup>;
TYPED_TEST_SUITE(KindLookupTest, TaggedKinds);
} // namespace

TYPED_TEST(KindLookupTest, FirstLiveOneInTheOrderAdded)
{
    auto& object = this->runtime.CreateObject("Holder");
    EXPECT_EQ(object.template GetComponent<TypeParam>(), nullptr);
    object.template AddComponent<Bystander>();
    auto& first = object.template AddComponent<TypeParam>();
    auto& second = object.template AddComponent<TypeParam>();
    EXPECT_EQ(object.template GetComponent<TypeParam>(), &first);
    EXPECT_EQ(object.template GetComponent<Component>(), object.Components().front().get());

    // A deferred destroy keeps the component until the end of the frame.
    this->runtime.Destroy(first);
    EXPECT_EQ(object.template GetComponent<TypeParam>(), &first);
    this->runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(object.template GetComponent<TypeParam>(), &second);

    auto& third = object.template AddComponent<TypeParam>();
    this->runtime.Destroy(second);
    this->runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(object.template GetComponent<TypeParam>(), &third);
    this->runtime.Destroy(third);
    this->runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(object.template GetComponent<TypeParam>(), nullptr);
    EXPECT_NE(object.template GetComponent<Bystander>(), nullptr);
}

TYPED_TEST(KindLookupTest, NoneOnceTheObjectIsDestroyed)
{
    auto& parent = this->runtime.CreateObject("Parent");
    auto& child = parent.CreateChild("Child");
    auto& component = child.template AddComponent<TypeParam>();
    EXPECT_EQ(parent.template GetComponentInChildren<TypeParam>(), &component);
    EXPECT_EQ(child.template GetComponentInParent<TypeParam>(), &component);
    std::vector<TypeParam*> found;
    parent.template GetComponentsInChildren<TypeParam>(found);
    EXPECT_EQ(found, std::vector<TypeParam*>{&component});

    this->runtime.DestroyImmediate(child);
    EXPECT_EQ(child.template GetComponent<TypeParam>(), nullptr);
    EXPECT_EQ(parent.template GetComponentInChildren<TypeParam>(), nullptr);
}

// Other kinds, and the tagged ones asked for through a base, still go through a cast.
TEST(ComponentLookup, UntaggedAndBaseLookupsStillFindTaggedComponents)
{
    Runtime runtime;
    auto& object = runtime.CreateObject("Holder");
    auto& group = object.AddComponent<LayoutGroup>(true);
    auto& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(object.GetComponent<LayoutGroup>(), &group);
    EXPECT_EQ(object.GetComponent<RectTransform>(), &rect);
    EXPECT_EQ(group.AsLayoutController(), static_cast<ILayoutController*>(&group));
    EXPECT_EQ(rect.AsLayoutController(), nullptr);
    EXPECT_TRUE(object.MayHaveLayoutController());
    EXPECT_FALSE(runtime.CreateObject("Plain").MayHaveLayoutController());
}
