/*
 * Draws with the pen of a Shape and checks what that leaves behind. Strokes and fills become
 * children of the shape, so the tests count children and vertices, and a last test reads the
 * pixels of a rendered frame.
 */
#include <gtest/gtest.h>

#include "PartsTestSupport.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/graphics/Graphics.h"
#include "plovettecustom/display/graphics/Primitives.h"

namespace tl::test {
namespace {

TEST(GraphicsTest, LinesStartAtTheOriginAndNeedAThickness) {
    Ref<Shape> shape = New<Shape>();
    Graphics& pen = *shape->graphics();
    pen.lineStyle(2, 0xFF0000);
    pen.lineTo(10, 0);
    ASSERT_TRUE(pen.currentStroke());
    EXPECT_EQ(pen.currentStroke()->numVertices(), 2);
    // A thickness of 2 spreads 1 unit to each side of the line, hence y from -1 to 1; the ends add
    // no length.
    EXPECT_EQ(pen.currentStroke()->getBounds(pen.currentStroke().get()), (Rectangle{0, -1, 10, 2}));

    // Three ways to have no line: thickness 0, no thickness, and a texture style with no texture.
    // The unary plus turns the lambdas into plain function pointers, which gives the list one
    // element type.
    for (const auto& turnOff : {+[](Graphics& g) { g.lineStyle(0); }, +[](Graphics& g) { g.lineStyle(); },
                                +[](Graphics& g) {
                                    g.lineTexture(2);
                                }}) {
        shape->graphics()->clear();
        turnOff(pen);
        pen.lineTo(10, 10);
        EXPECT_EQ(shape->pNumChildren, 0);
    }
}

TEST(GraphicsTest, FillsNeedThreeVerticesAndOneStrokeHoldsAGrid) {
    Ref<Shape> shape = New<Shape>();
    Graphics& pen = *shape->graphics();
    pen.beginFill(0x00FF00);
    pen.moveTo(0, 0);
    pen.lineTo(10, 0);
    pen.endFill();
    EXPECT_EQ(shape->pNumChildren, 0);
    pen.beginFill(0x00FF00);
    pen.moveTo(0, 0);
    pen.lineTo(10, 0);
    pen.lineTo(10, 10);
    pen.endFill();
    EXPECT_EQ(shape->pNumChildren, 1);

    pen.clear();
    // A child that the pen did not draw goes with clear() too.
    shape->addChild(New<Quad>(5, 5));
    pen.clear();
    EXPECT_EQ(shape->pNumChildren, 0);

    pen.lineStyle(1, 0, 1);
    pen.drawRect(0, 0, 100, 50);
    for (double x = 10; x < 100; x += 10) {
        pen.moveTo(x, 0);
        pen.lineTo(x, 50);
    }
    EXPECT_EQ(shape->pNumChildren, 1);
    // The rectangle's outline returns to its first corner, 5 vertices, and the lines at 10 to 90
    // add 9 times 2: 23 in one stroke, since moveTo opens no new one.
    EXPECT_EQ(pen.currentStroke()->numVertices(), 5 + 9 * 2);
}

TEST(GraphicsTest, CirclesPickTheirSidesAndTextureFillsMapTheirSize) {
    Ref<Shape> shape = New<Shape>();
    Graphics& pen = *shape->graphics();
    pen.beginFill(0xFFFFFF);
    pen.drawCircle(0, 0, 10);
    pen.drawCircle(0, 0, 1);
    ASSERT_EQ(shape->pNumChildren, 2);
    auto large = As<NGon>(shape->getChildAt(0));
    auto small = As<NGon>(shape->getChildAt(1));
    large->validate();
    small->validate();
    EXPECT_EQ(large->pNumQuads, 15);
    EXPECT_EQ(small->pNumQuads, 6);

    pen.beginTextureFill(New<SizedTexture>(64, 32));
    ASSERT_TRUE(pen.fillMatrix());
    // The matrix divides by the texture's size, so its far corner (64, 32) comes out as (1, 1).
    const Point corner = pen.fillMatrix()->transformPoint(64, 32);
    EXPECT_EQ(corner.x, 1);
    EXPECT_EQ(corner.y, 1);
}

class GraphicsPixelTest : public Display2DFixture {};

TEST_F(GraphicsPixelTest, ShapesAndOutlinesDrawWhereThePenWent) {
    Ref<Shape> shape = New<Shape>();
    Graphics& pen = *shape->graphics();
    pen.beginFill(0x3366FF);
    pen.lineStyle(2, 0xFFFFFF);
    pen.drawRoundRect(8, 8, 60, 40, 10);
    pen.endFill();
    pen.lineStyle();
    pen.beginFill(0xFFCC00);
    pen.drawCircle(96, 48, 20);
    pen.beginFill(0xFF3366);
    pen.moveTo(20, 70);
    pen.lineTo(60, 70);
    pen.curveTo(60, 90, 40, 90);
    pen.lineTo(20, 80);
    pen.endFill();
    root->addChild(shape);
    frame();
    save("display2d-vector-graphics");
    EXPECT_EQ(pixel(38, 28), 0x3366FFFFU);  // inside the rounded rectangle
    EXPECT_EQ(pixel(8, 28), 0xFFFFFFFFU);   // its outline
    // The corner's arc has its centre at (18, 18) and the outline reaches 11 from it; the middle
    // of this pixel is about 12 away.
    EXPECT_EQ(pixel(9, 9), 0x000000FFU);    // the rounded corner leaves the corner pixel out
    EXPECT_EQ(pixel(96, 48), 0xFFCC00FFU);  // the circle
    EXPECT_EQ(pixel(40, 75), 0xFF3366FFU);  // the path fill
}

}  // namespace
}  // namespace tl::test
