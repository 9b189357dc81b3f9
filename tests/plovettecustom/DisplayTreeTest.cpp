/*
 * Checks the display tree without a GPU: placement and matrices, bounds, hit tests, signals,
 * masks, disposal, the stage camera and clip rectangles. Nodes are built in code, joined under
 * sprites or a stage, and then asked for values worked out by hand. Placement setters mark a
 * node's matrix as stale and the next read rebuilds it; matrices between two nodes combine those
 * along the path through the tree. Some answers depend on what stands at the top, since root,
 * stage and the 3D conversions need a PlovetteStage there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {
namespace {

// The size goes to the constructor and the position to the setters, so x and y are in the parent's
// space while the quad's own corner stays at 0, 0.
Ref<Quad> Box(double x, double y, double width, double height) {
    Ref<Quad> quad = New<Quad>(width, height);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

// Compares with a small tolerance, because entries made from sines, cosines and inverses are
// rarely equal to the last bit.
void ExpectMatrixNear(const Matrix& actual, const Matrix& expected) {
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.c, expected.c, 1e-9);
    EXPECT_NEAR(actual.d, expected.d, 1e-9);
    EXPECT_NEAR(actual.tx, expected.tx, 1e-9);
    EXPECT_NEAR(actual.ty, expected.ty, 1e-9);
}

TEST(DisplayObjectTest, AnglesAreBroughtIntoMinusPiToPi) {
    // 3π/2 loses a full turn and becomes -π/2, and 7 becomes about 0.717. Exactly π stays
    // positive, so the upper end belongs to the range.
    const std::vector<std::pair<double, double>> angles = {{3 * std::numbers::pi / 2, -std::numbers::pi / 2},
                                                           {std::numbers::pi, std::numbers::pi},
                                                           {7, 7 - 2 * std::numbers::pi}};
    Ref<Quad> quad = New<Quad>(1, 1);
    for (const auto& [given, expected] : angles) {
        quad->setRotation(given);
        EXPECT_NEAR(quad->rotation(), expected, 1e-12) << given;
    }
}

TEST(DisplayObjectTest, TheMatrixFollowsThePlacementAndIsRecomputedOnlyWhenStale) {
    Ref<Quad> quad = New<Quad>(10, 10);
    quad->setX(10);
    quad->setY(20);
    quad->setPivotX(5);
    quad->setPivotY(5);
    quad->setScale(2);
    // The pivot is scaled before it is subtracted from the position: tx = 10 - 5 * 2 = 0 and ty =
    // 20 - 5 * 2 = 10. Reading the matrix also clears the stale mark.
    ExpectMatrixNear(quad->transformationMatrix(), {2, 0, 0, 2, 0, 10});
    EXPECT_FALSE(quad->pOrientationChanged);
    // Setting the value it already has must not mark the matrix stale, or needless recomputation
    // would follow.
    quad->setX(10);
    EXPECT_FALSE(quad->pOrientationChanged);

    quad->setRotation(0.5);
    quad->setSkewX(0.2);
    const Matrix skewed = quad->transformationMatrix();
    // Rotation and skew turn about the pivot, so (5, 5) must map to (10, 20) whatever the angles
    // are.
    const Point mapped = skewed.transformPoint(5, 5);  // the pivot lands on the position
    EXPECT_NEAR(mapped.x, 10, 1e-9);
    EXPECT_NEAR(mapped.y, 20, 1e-9);
}

TEST(DisplayObjectTest, AdoptingAMatrixRecoversAnEquivalentPlacement) {
    const std::vector<Matrix> matrices = {
        {std::cos(0.5), std::sin(0.5), -std::sin(0.5), std::cos(0.5), 3, 4},
        {std::cos(-0.5), std::sin(-0.5), -std::sin(-0.5), std::cos(-0.5), 0, 0},
        {-1, 0, 0, 1, 0, 0},
        {2, 0.5, -0.3, 1.5, 7, -2},
    };
    for (const Matrix& matrix : matrices) {
        Ref<Quad> quad = New<Quad>(1, 1);
        quad->setTransformationMatrix(matrix);
        // Without this mark the getter could hand back the adopted matrix itself. Marking it stale
        // forces a rebuild from the recovered position, scale, skew and rotation, which is what
        // the comparison is meant to test.
        quad->pOrientationChanged = true;
        ExpectMatrixNear(quad->transformationMatrix(), matrix);
    }
    Ref<Quad> rotated = New<Quad>(1, 1);
    rotated->setTransformationMatrix(matrices[0]);
    EXPECT_NEAR(rotated->rotation(), 0.5, 1e-9);
    EXPECT_NEAR(rotated->scaleX(), 1, 1e-9);
    Ref<Quad> mirrored = New<Quad>(1, 1);
    mirrored->setTransformationMatrix(matrices[2]);
    // A mirror along x is expressed as a skew of π, since cos(π) = -1 gives the entry a, with no
    // rotation and no negative scale.
    EXPECT_NEAR(mirrored->skewY(), std::numbers::pi, 1e-9);
    EXPECT_NEAR(mirrored->rotation(), 0, 1e-9);
}

TEST(DisplayObjectTest, AMatrixTurnedBackwardsComesBackAsAHalfTurnOfMirroredScales) {
    Ref<Quad> quad = New<Quad>(1, 1);
    // A turn by -0.5 comes back as both scales -1 and a rotation of π - 0.5. Two negative scales
    // are a half turn, so the total is 2π - 0.5, the same angle as -0.5. Code that adopts a matrix
    // must not expect to read back the rotation and scales that made it.
    quad->setTransformationMatrix({std::cos(-0.5), std::sin(-0.5), -std::sin(-0.5), std::cos(-0.5), 0, 0});
    EXPECT_NEAR(quad->scaleX(), -1, 1e-9);
    EXPECT_NEAR(quad->scaleY(), -1, 1e-9);
    EXPECT_NEAR(quad->rotation(), std::numbers::pi - 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(quad->skewX(), 0);
    EXPECT_DOUBLE_EQ(quad->skewY(), 0);
    Ref<Quad> mirrored = New<Quad>(1, 1);
    mirrored->setTransformationMatrix({-1, 0, 0, 1, 0, 0});
    EXPECT_NEAR(mirrored->scaleX(), 1, 1e-9);
    EXPECT_NEAR(mirrored->scaleY(), 1, 1e-9);
    EXPECT_NEAR(mirrored->skewX(), 0, 1e-9);
}

TEST(DisplayObjectTest, SettingAWidthScalesTheMeasuredOutlineAndANodeWithoutWidthStaysUnscaled) {
    Ref<Quad> line = New<Quad>(0, 10);
    // The setter puts the scale back to 1 before it measures. The line then measures 0 wide, no
    // factor can reach 50, and the scale of 1 stays instead of the earlier 3.
    line->setScaleX(3);
    line->setWidth(50);
    EXPECT_DOUBLE_EQ(line->scaleX(), 1);

    Ref<Sprite> pair = New<Sprite>();
    pair->addChild(Box(0, 0, 10, 10));
    pair->addChild(Box(20, 5, 10, 10));
    Ref<Sprite> parent = New<Sprite>();
    parent->addChild(pair);
    pair->setScaleX(4);
    // The children reach from 0 to 30 across and from 0 to 15 down. Measured at scale 1, a width
    // of 90 gives 90 / 30 = 3, whatever the scale was before; the height of 30 gives 2.
    pair->setWidth(90);
    pair->setHeight(30);
    EXPECT_DOUBLE_EQ(pair->scaleX(), 3);
    EXPECT_DOUBLE_EQ(pair->width(), 90);
    EXPECT_DOUBLE_EQ(pair->height(), 30);

    Ref<Quad> turned = New<Quad>(10, 10);
    turned->setRotation(std::numbers::pi / 4);
    turned->setWidth(std::sqrt(2.0) * 20);  // the rotated outline at scale 1 is 10 x sqrt(2) wide
    EXPECT_NEAR(turned->scaleX(), 2, 1e-9);
    EXPECT_NEAR(turned->rotation(), std::numbers::pi / 4, 1e-12);
}

TEST(DisplayObjectTest, MatricesBetweenSpacesCrossTheTree) {
    Ref<Sprite> top = New<Sprite>();
    Ref<Sprite> middle = New<Sprite>();
    Ref<Quad> leaf = Box(3, 4, 1, 1);
    middle->setX(10);
    middle->setScale(2);
    middle->addChild(leaf);
    top->addChild(middle);
    Ref<Quad> sibling = Box(100, 0, 1, 1);
    top->addChild(sibling);

    ExpectMatrixNear(leaf->getTransformationMatrix(leaf.get()), Matrix());
    ExpectMatrixNear(leaf->getTransformationMatrix(middle.get()), {1, 0, 0, 1, 3, 4});
    // The leaf's offset is scaled by its parent before the parent's position is added: 10 + 3 * 2
    // = 16 across and 4 * 2 = 8 down.
    ExpectMatrixNear(leaf->getTransformationMatrix(top.get()), {2, 0, 0, 2, 16, 8});
    // Going down the tree takes the inverse: scale 1 / 2, and offsets -16 / 2 = -8 and -8 / 2 =
    // -4.
    ExpectMatrixNear(top->getTransformationMatrix(leaf.get()), {0.5, 0, 0, 0.5, -8, -4});
    // Between branches the way leads up to the common ancestor and down again: (16, 8) there, less
    // the sibling's (100, 0), is (-84, 8).
    const Point inSibling = leaf->getTransformationMatrix(sibling.get()).transformPoint(0, 0);
    EXPECT_NEAR(inSibling.x, -84, 1e-9);
    EXPECT_NEAR(inSibling.y, 8, 1e-9);
    // No stage is at the top, so root and stage are null, while base still gives the topmost node.
    EXPECT_EQ(leaf->root(), nullptr);
    EXPECT_EQ(leaf->base(), top.get());
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayObjectTest, HitTestsIncludeEdgesAndRespectTouchability) {
    Ref<Quad> quad = New<Quad>(100, 50);
    // The right and bottom edges count as inside, so the far corner hits and a point 0.01 further
    // does not.
    EXPECT_EQ(quad->hitTest({100, 50}).get(), quad.get());
    EXPECT_EQ(quad->hitTest({100.01, 50}), nullptr);
    quad->touchable = false;
    // The second argument says whether the test is for a touch. Only then does touchable = false
    // hide the quad.
    EXPECT_EQ(quad->hitTest({10, 10}, true), nullptr);
    EXPECT_EQ(quad->hitTest({10, 10}, false).get(), quad.get());
}

TEST(DisplayObjectTest, MasksHaveNoVisibleAreaAndAlphaIsClamped) {
    Ref<Quad> quad = New<Quad>(1, 1);
    Ref<Quad> mask = New<Quad>(1, 1);
    quad->setMask(mask);
    // Being used as a mask is enough to take away the visible area, although the quad keeps its
    // size and alpha.
    EXPECT_TRUE(mask->isMask());
    EXPECT_FALSE(mask->hasVisibleArea());
    quad->setAlpha(1.5);
    EXPECT_DOUBLE_EQ(quad->alpha(), 1);
    quad->setAlpha(-0.2);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0);
    // An alignment name that is not known throws instead of falling back to a default.
    EXPECT_THROW(quad->alignPivot("middle"), ArgumentError);
}

TEST(DisplayObjectTest, DisposalIsOnceAndDropsTheMatrixAndTheMask) {
    Ref<Quad> quad = New<Quad>(1, 1);
    Ref<Quad> mask = New<Quad>(1, 1);
    quad->setMask(mask);
    // Asks for the signal so that there is one to drop; otherwise the last check would prove
    // little.
    quad->addedSignal();
    quad->dispose();
    // A second disposal must do nothing. The mask belongs to the quad here and is disposed along
    // with it.
    quad->dispose();
    EXPECT_TRUE(quad->hasBeenDisposed);
    EXPECT_TRUE(mask->hasBeenDisposed);
    EXPECT_FALSE(quad->hasTransformationMatrix());
    EXPECT_FALSE(quad->hasAddedSignal());
}

TEST(DisplayObjectTest, ContextIdsAreTakenOnceFromOneCounter) {
    Ref<Quad> first = New<Quad>(1, 1);
    Ref<Quad> second = New<Quad>(1, 1);
    const std::string id = first->getContextUniqueId();
    // Asking again returns the same id and uses up no number, so the second quad gets the very
    // next one.
    EXPECT_EQ(first->getContextUniqueId(), id);
    EXPECT_EQ(std::stoll(second->getContextUniqueId()), std::stoll(id) + 1);
}

TEST(ContainerTest, ChildIndicesAreClampedAndReAddingMovesWithoutSignals) {
    Ref<Sprite> sprite = New<Sprite>();
    Ref<Quad> a = Box(0, 0, 1, 1);
    Ref<Quad> b = Box(0, 0, 1, 1);
    Ref<Quad> c = Box(0, 0, 1, 1);
    sprite->addChild(a);
    sprite->addChild(b);
    // A negative index is raised to 0, which gives the order c, a, b.
    sprite->addChildAt(c, -5);
    EXPECT_EQ(sprite->getChildIndex(c.get()), 0);
    int added = 0;
    a->addedSignal()->add([&added] { ++added; });
    // A child that is already in this container is only moved: first to the front, then to the
    // end, as a, c, b and then c, b, a. The added signal stays silent both times.
    sprite->addChildAt(a, 0);
    sprite->addChild(a);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(sprite->getChildIndex(a.get()), 2);
    Ref<Quad> d = Box(0, 0, 1, 1);
    sprite->addChildAt(d, 99);
    EXPECT_EQ(sprite->getChildIndex(d.get()), 3);
    // Inserting clamps the index, but removing does not: with four children the last valid index
    // is 3.
    EXPECT_THROW(sprite->removeChildAt(4), RangeError);
    EXPECT_THROW(sprite->addChild(sprite), ArgumentError);
    Ref<Sprite> inner = New<Sprite>();
    sprite->addChild(inner);
    // The sprite already holds inner, so this would close a loop in the tree. It throws before
    // inner's list changes.
    EXPECT_THROW(inner->addChild(sprite), ArgumentError);
    EXPECT_EQ(inner->pNumChildren, 0);
}

TEST(ContainerTest, MovingBetweenContainersOnTheStageFiresSignalsInOrder) {
    Ref<PlovetteStage> stage = New<PlovetteStage>(100, 100);
    Ref<Sprite> from = New<Sprite>();
    Ref<Sprite> to = New<Sprite>();
    stage->addChild(from);
    stage->addChild(to);
    Ref<Sprite> moving = New<Sprite>();
    Ref<Quad> grandchild = Box(0, 0, 1, 1);
    moving->addChild(grandchild);
    from->addChild(moving);
    std::vector<std::string> events;
    // The listeners are attached after the first placement, so only the move itself is recorded.
    moving->removedSignal()->add([&] { events.push_back("removed"); });
    moving->removedFromStageSignal()->add([&] { events.push_back("removed from stage"); });
    grandchild->removedFromStageSignal()->add([&] { events.push_back("grandchild removed from stage"); });
    moving->addedSignal()->add([&] {
        events.push_back("added at " + std::to_string(to->getChildIndex(moving.get())) + " of " +
                         std::to_string(to->pNumChildren));
    });
    moving->addedToStageSignal()->add([&] { events.push_back("added to stage"); });
    grandchild->addedToStageSignal()->add([&] { events.push_back("grandchild added to stage"); });
    // The old container need not be told; addChild takes the node out of it first. Leaving is
    // reported completely before arriving, and a parent hears of the stage before its child. The
    // container's list is already up to date when the added signal fires, hence "0 of 1".
    to->addChild(moving);
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "removed from stage", "grandchild removed from stage",
                                                "added at 0 of 1", "added to stage", "grandchild added to stage"}));
}

TEST(ContainerTest, RemovingChildrenGoesFromTheLowestIndexUp) {
    Ref<Sprite> sprite = New<Sprite>();
    std::vector<std::string> removed;
    for (int index = 0; index < 5; ++index) {
        Ref<Quad> quad = Box(0, 0, 1, 1);
        quad->name = std::to_string(index);
        // The name is captured by copy, so the listener holds no reference to the quad it is
        // attached to.
        quad->removedSignal()->add([&removed, name = quad->name] { removed.push_back(name); });
        sprite->addChild(quad);
    }
    // An end index below the begin index is an empty range: nothing is removed and nothing throws.
    sprite->removeChildren(2, 1);
    EXPECT_EQ(sprite->pNumChildren, 5);
    sprite->removeChildren();
    EXPECT_EQ(removed, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(sprite->pNumChildren, 0);
}

TEST(ContainerTest, NamesAndSortingKeepTheOrderOfEquals) {
    Ref<Sprite> sprite = New<Sprite>();
    Ref<Quad> first = Box(0, 0, 1, 1);
    Ref<Quad> second = Box(0, 0, 1, 1);
    Ref<Quad> third = Box(0, 0, 1, 1);
    first->name = "twin";
    second->name = "twin";
    third->name = "other";
    sprite->addChild(first);
    sprite->addChild(second);
    sprite->addChild(third);
    // With two children of the same name, the lowest index wins.
    EXPECT_EQ(sprite->getChildByName("twin").get(), first.get());
    // A comparison that calls everything equal must leave the order untouched, so the sort has to
    // be stable.
    sprite->sortChildren([](const Ref<DisplayObject>&, const Ref<DisplayObject>&) { return 0.0; });
    EXPECT_EQ(sprite->getChildAt(0).get(), first.get());
    EXPECT_EQ(sprite->getChildAt(2).get(), third.get());
    // The sign of the result decides, as negative, zero or positive. "other" comes before "twin",
    // and the twins keep their order.
    sprite->sortChildren([](const Ref<DisplayObject>& left, const Ref<DisplayObject>& right) {
        return left->name < right->name ? -1.0 : (left->name == right->name ? 0.0 : 1.0);
    });
    EXPECT_EQ(sprite->getChildAt(0).get(), third.get());
    EXPECT_EQ(sprite->getChildAt(1).get(), first.get());
    EXPECT_EQ(sprite->getChildAt(2).get(), second.get());
    Ref<Sprite> outer = New<Sprite>();
    outer->addChild(sprite);
    // The node sits inside the sprite, but contains looks only at direct children.
    EXPECT_FALSE(outer->contains(first.get()));
}

TEST(ContainerTest, BoundsUniteChildrenExceptThoseThatAvoidThem) {
    Ref<Sprite> sprite = New<Sprite>();
    sprite->addChild(Box(0, 0, 10, 10));
    Ref<Quad> second = Box(20, 20, 10, 10);
    sprite->addChild(second);
    EXPECT_EQ(sprite->getBounds(sprite.get()), (Rectangle{0, 0, 30, 30}));
    second->pAvoidBounds = true;
    EXPECT_EQ(sprite->getBounds(sprite.get()), (Rectangle{0, 0, 10, 10}));
    Ref<Sprite> single = New<Sprite>();
    Ref<Quad> only = Box(1, 2, 3, 4);
    // With a single child the mark has no effect, so the container takes that child's outline all
    // the same.
    only->pAvoidBounds = true;
    single->addChild(only);
    EXPECT_EQ(single->getBounds(single.get()), (Rectangle{1, 2, 3, 4}));
    Ref<Sprite> parent = New<Sprite>();
    Ref<Sprite> empty = New<Sprite>();
    empty->setX(5);
    empty->setY(7);
    parent->addChild(empty);
    // An empty container reports its position with zero size, so it still has a place in its
    // parent.
    EXPECT_EQ(empty->bounds(), (Rectangle{5, 7, 0, 0}));
    // The second quad still avoids the bounds, so the width measured here is 10, not 30.
    sprite->setWidth(60);
    EXPECT_NEAR(sprite->width(), 60, 1e-9);
}

TEST(ContainerTest, HitTestsPreferTheTopChildAndSkipInvisibleOnes) {
    Ref<Sprite> sprite = New<Sprite>();
    Ref<Quad> lower = Box(0, 0, 10, 10);
    Ref<Quad> upper = Box(5, 5, 10, 10);
    sprite->addChild(lower);
    sprite->addChild(upper);
    // Both quads cover (7, 7); the one added last is drawn on top and is found first.
    EXPECT_EQ(sprite->hitTest({7, 7}).get(), upper.get());
    upper->setVisible(false);
    // An invisible child is passed over even when the test is not for a touch, unlike an
    // untouchable one.
    EXPECT_EQ(sprite->hitTest({7, 7}, false).get(), lower.get());
    lower->touchable = false;
    EXPECT_EQ(sprite->hitTest({7, 7}, true), nullptr);
    EXPECT_EQ(sprite->hitTest({7, 7}, false).get(), lower.get());
}

TEST(ContainerTest, VisibilityAndPositionSignals) {
    Ref<Sprite> sprite = New<Sprite>();
    int visibility = 0;
    int position = 0;
    sprite->visibilityChanged()->add([&visibility] { ++visibility; });
    sprite->positionChangedSignal()->add([&position] { ++position; });
    // The visibility signal fires on the call even though the sprite is already visible. The
    // position signal fires only on a real change made through the setter, so of setX(0), setX(3)
    // and the direct write to pX only the second counts.
    sprite->setVisible(true);
    sprite->setX(0);
    sprite->setX(3);
    sprite->pX = 9;
    EXPECT_EQ(visibility, 1);
    EXPECT_EQ(position, 1);
}

TEST(StageTest, HitTestsStayWithinTheStageAndFallBackToIt) {
    Ref<PlovetteStage> stage = New<PlovetteStage>(200, 100);
    EXPECT_EQ(stage->name, "PlovetteStage");
    // An empty spot within the stage answers with the stage itself, its far corner included; a
    // point outside answers null.
    EXPECT_EQ(stage->hitTest({200, 100}).get(), stage.get());
    EXPECT_EQ(stage->hitTest({-0.5, 10}), nullptr);
    Ref<Quad> quad = Box(10, 10, 5, 5);
    stage->addChild(quad);
    EXPECT_EQ(stage->hitTest({12, 12}).get(), quad.get());
    // The root is the stage's direct child on the way up, not the stage, so this quad is its own
    // root.
    EXPECT_EQ(quad->root(), quad.get());
    EXPECT_EQ(quad->stage(), stage.get());
}

TEST(StageTest, RefusesToMoveAndCarriesTheCamera) {
    Ref<PlovetteStage> stage = New<PlovetteStage>(1024, 768);
    EXPECT_THROW(stage->setX(1), IllegalOperationError);
    EXPECT_THROW(stage->setScaleX(2), IllegalOperationError);
    EXPECT_THROW(stage->setRotation(1), IllegalOperationError);
    EXPECT_THROW(stage->setWidth(1), IllegalOperationError);
    EXPECT_NO_THROW(stage->setScale(1));
    // The focal length is half the width over the tangent of half the angle: 512 / tan(0.5) is
    // about 937.21, so the view starts with an angle of 1 radian.
    EXPECT_NEAR(stage->focalLength(), 937.21, 0.01);
    // At half the stage width that tangent is 1, which makes a right angle. The camera stands over
    // the centre, as far in front of the plane as the focal length, hence the negative z.
    stage->setFocalLength(512);
    EXPECT_NEAR(stage->fieldOfView(), std::numbers::pi / 2, 1e-12);
    const Vector3D camera = stage->cameraPosition();
    EXPECT_DOUBLE_EQ(camera.x, 512);
    EXPECT_DOUBLE_EQ(camera.y, 384);
    EXPECT_NEAR(camera.z, -512, 1e-9);
}

/// A container marked as placed in 3D, as 3D sprites mark themselves.
class MarkedAs3DSprite final : public Sprite {
public:
    MarkedAs3DSprite() { setIs3D(true); }
};

TEST(DisplayObjectTest, ThreeDNodesConvertPointsThroughTheStageCamera) {
    Ref<PlovetteStage> stage = New<PlovetteStage>(1024, 768);
    Ref<MarkedAs3DSprite> node = New<MarkedAs3DSprite>();
    node->setX(100);
    node->setY(50);
    stage->addChild(node);
    // At z = 0 the perspective changes nothing, so the result is plain addition, and globalToLocal
    // undoes it.
    const Point onPlane = node->localToGlobal({10, 20});
    EXPECT_NEAR(onPlane.x, 110, 1e-9);
    EXPECT_NEAR(onPlane.y, 70, 1e-9);
    const Point back = node->globalToLocal(onPlane);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
    // Behind the plane a point seems nearer the centre of the view.
    const Point far = node->local3DToGlobal({0, 0, stage->focalLength(), 1});
    EXPECT_NEAR(far.x, (100 + 512) / 2.0, 1e-9);
    EXPECT_NEAR(far.y, (50 + 384) / 2.0, 1e-9);
    Ref<MarkedAs3DSprite> detached = New<MarkedAs3DSprite>();
    // Without a stage there is no camera to project through, so the conversion throws.
    EXPECT_THROW(detached->localToGlobal({0, 0}), IllegalOperationError);
}

TEST(SpriteTest, ClipRectanglesLimitBoundsAndHits) {
    Ref<Sprite> parent = New<Sprite>();
    Ref<Sprite> sprite = New<Sprite>();
    parent->addChild(sprite);
    sprite->setScale(2);
    sprite->setClipRect(Rectangle{0, 0, 100, 100});
    // The clip rectangle is kept in the sprite's own units, so its scale of 2 doubles it in the
    // parent's space.
    EXPECT_EQ(*sprite->getClipRect(parent.get()), (Rectangle{0, 0, 200, 200}));
    sprite->addChild(Box(0, 0, 150, 150));
    // The child reaches to 150, so only the clip can refuse this point. The clip's right edge lies
    // outside, unlike the edge of a quad, which still counts as a hit.
    EXPECT_EQ(sprite->hitTest({100, 50}), nullptr);
    EXPECT_NE(sprite->hitTest({99.9, 50}), nullptr);
    EXPECT_EQ(sprite->getBounds(sprite.get()), (Rectangle{0, 0, 100, 100}));
    sprite->flatten();
    EXPECT_TRUE(sprite->isFlattened());
    sprite->unflatten();
    EXPECT_FALSE(sprite->isFlattened());
}

}  // namespace
}  // namespace tl
