// An object keeps its world matrix between asks. Every change that moves it in the world (its
// own transform, an ancestor's, a new parent) must show at the next ask, exactly as the matrix
// multiplied out along the parents.
#include "engine/scene/Runtime.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace
{

// Root > Parent > Child > Grandchild, and a second root Other, each placed somewhere of its own.
struct Chain
{
    // The objects are linked first and placed afterwards through local setters, so a world place
    // comes only from composing down the chain. The parent's uneven scale (2 by 1.5) sits between
    // the root's 15 degree turn and the child's -40 degree turn, so multiplying the matrices in
    // another order gives another result.
    Chain()
    {
        runtime.RegisterScene(0, "Main", nullptr);
        runtime.LoadScene(0);
        root = &runtime.CreateObject("Root");
        other = &runtime.CreateObject("Other");
        parent = &root->CreateChild("Parent");
        child = &parent->CreateChild("Child");
        grandchild = &child->CreateChild("Grandchild");
        root->SetLocalPosition({100.0f, -20.0f, 0.0f});
        root->SetLocalRotation(15.0f);
        other->SetLocalPosition({-300.0f, 40.0f, 0.0f});
        other->SetLocalScale({0.5f, 2.0f, 1.0f});
        parent->SetLocalScale({2.0f, 1.5f, 1.0f});
        child->SetLocalPosition({7.0f, 11.0f, 0.0f});
        child->SetLocalRotation(-40.0f);
        grandchild->SetLocalPosition({3.0f, -5.0f, 0.0f});
    }
    // Owns the objects that the raw pointers below refer to. A pointer is good only until its
    // object is destroyed, so a move that destroys one must repoint the field.
    Runtime runtime;
    GameObject* root = nullptr;
    GameObject* other = nullptr;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

// The matrix multiplied out along the parents, with nothing kept.
Affine2D Multiplied(const GameObject& object)
{
    const Affine2D local = object.LocalMatrix();
    // For the grandchild this gives ((Root * Parent) * Child) * Grandchild. An object without a
    // parent ends the recursion with its local matrix alone. The grouping matters as well as the
    // order, because float products can round differently when grouped another way and the
    // comparison is exact.
    return object.Parent() ? Multiplied(*object.Parent()) * local : local;
}

void ExpectSameMatrix(const Affine2D& kept, const Affine2D& reference, const std::string& where)
{
    // Compared without a tolerance: a kept matrix must equal the recomputed one in each field, not
    // just come close. EXPECT lets the remaining fields report too, and the label tells which
    // object differed.
    EXPECT_EQ(kept.a, reference.a) << where;
    EXPECT_EQ(kept.b, reference.b) << where;
    EXPECT_EQ(kept.c, reference.c) << where;
    EXPECT_EQ(kept.d, reference.d) << where;
    EXPECT_EQ(kept.tx, reference.tx) << where;
    EXPECT_EQ(kept.ty, reference.ty) << where;
}

struct Move
{
    // Also becomes the last part of the test's name, so it must be unique in the list and hold no
    // spaces or punctuation.
    const char* name;
    // Gets the chain by reference, so a move can change the objects and also repoint the chain's
    // fields.
    std::function<void(Chain&)> apply;
};

class WorldMatrixCacheTest : public ::testing::TestWithParam<Move>
{
};

} // namespace

TEST_P(WorldMatrixCacheTest, AKeptMatrixFollowsEveryMove)
{
    Chain chain;
    // Asked once before, so that every object has a matrix kept.
    for (GameObject* object : {chain.root, chain.other, chain.parent, chain.child, chain.grandchild})
        ExpectSameMatrix(object->WorldMatrix(), Multiplied(*object), "before");
    // Taken after the first round of asks and before the move, as the reference for the final
    // check that the move had an effect.
    const Vec2 before = chain.grandchild->WorldPosition().XY();
    GetParam().apply(chain);
    // The deepest object is asked first here, the reverse of the round above. The grandchild must
    // therefore notice a change higher up by itself, without an ancestor having been asked and
    // refreshed before it.
    for (GameObject* object : {chain.grandchild, chain.child, chain.parent, chain.root, chain.other})
        ExpectSameMatrix(object->WorldMatrix(), Multiplied(*object), object->Name());
    // Each move does move the grandchild, so a matrix kept from before would be wrong.
    EXPECT_NE(chain.grandchild->WorldPosition().XY(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, WorldMatrixCacheTest,
    ::testing::Values(Move{"OwnPosition",
                           [](Chain& c) {
                               c.grandchild->SetLocalPosition({-9.0f, 2.0f, 0.0f});
                           }},
                      Move{"ParentRotation", [](Chain& c) { c.child->SetLocalRotation(75.0f); }},
                      Move{"GrandparentScale",
                           [](Chain& c) {
                               c.parent->SetLocalScale({0.25f, 3.0f, 1.0f});
                           }},
                      Move{"RootPosition",
                           [](Chain& c) {
                               c.root->SetLocalPosition({-1.0f, 250.0f, 0.0f});
                           }},
                      Move{"WorldPositionOfTheParent",
                           [](Chain& c) {
                               // The place is given in world coordinates although the child hangs
                               // under a turned and unevenly scaled chain. The grandchild has to
                               // follow this setter as it follows the local ones.
                               c.child->SetWorldPosition({33.0f, 44.0f, 0.0f});
                           }},
                      Move{"ParentMovedUnderAnotherRoot", [](Chain& c) { c.child->SetParent(c.other); }},
                      Move{"MovedUnderAnotherRootKeepingPlaceThenRootMoved",
                           [](Chain& c)
                           {
                               // Keeping its place, the child takes the grandchild nowhere by the
                               // new parent alone. The turn of the new root that follows is what
                               // moves them, and it shows that they now hang under Other.
                               c.child->SetParent(c.other, true);
                               c.other->SetLocalRotation(120.0f);
                           }},
                      Move{"ParentMadeARoot", [](Chain& c) { c.child->SetParent(nullptr); }},
                      Move{"AskedBetweenTwoMoves",
                           [](Chain& c)
                           {
                               c.parent->SetLocalPosition({5.0f, 5.0f, 0.0f});
                               // The result is dropped on purpose; the ask itself matters. It
                               // makes the grandchild keep a fresh matrix after the first change,
                               // so the second change has to make that matrix stale once more.
                               c.grandchild->WorldMatrix();
                               c.root->SetLocalScale({3.0f, 3.0f, 1.0f});
                           }},
                      Move{"ParentDestroyedAndANewOneMadeInItsPlace",
                           [](Chain& c)
                           {
                               // Moved out before the child is destroyed, so that the grandchild
                               // is not below it at that moment and can be hung under the
                               // replacement.
                               c.grandchild->SetParent(c.root);
                               c.runtime.DestroyImmediate(*c.child);
                               c.runtime.Step(0.0f);
                               GameObject& replacement = c.root->CreateChild("Replacement");
                               replacement.SetLocalPosition({-60.0f, 8.0f, 0.0f});
                               c.grandchild->SetParent(&replacement);
                               // The test asks chain.child again after the move, and the old
                               // pointer refers to a destroyed object.
                               c.child = &replacement;
                           }}),
    [](const ::testing::TestParamInfo<Move>& move) { return std::string(move.param.name); });
