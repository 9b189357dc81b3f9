/*
 * Offers a pen-style drawing interface that adds vector primitives as children to a container.
 * Styles are set first and used by later calls; beginning a style ends the one before it. Path
 * calls such as lineTo() create the current stroke or fill when first needed and extend it until
 * the style ends, while the shape calls add a finished primitive for the fill and trace the
 * outline with the pen. The pen position, the current stroke and the current fill are shared by
 * all these calls, so their order matters.
 */
#include "plovettecustom/display/graphics/Graphics.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "plovettecustom/display/graphics/Primitives.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/MatrixUtil.h"

namespace tl {

namespace {

// The side count is a quarter of pi times the sum of the two radii, but at least six: a circle of
// radius 100 gets 157 sides, one of radius 2 would get 3 and is raised to 6.
constexpr int32_t ELLIPSE_MIN_SIDES = 6;
constexpr double ELLIPSE_SIDES_FACTOR = 0.25;

// Created on first use and then shared by the strokes and fills that are given a plain texture.
const Ref<Object>& SharedTextureFragmentShader() {
    static const Ref<Object> shader = New<TextureFragmentShader>();
    return shader;
}

/// The inverse of the placement, then scaled so that the texture's size maps to 1.
Matrix TextureFillMatrix(const std::optional<Matrix>& uvMatrix, double width, double height) {
    Matrix matrix = uvMatrix.value_or(Matrix());
    matrix.invert();
    // Without a real size there is nothing to divide by, and only the inverse placement remains.
    // For a 64 by 32 texture without placement, the point (64, 32) maps to (1, 1).
    if (width > 0 && height > 0) {
        Matrix scale;
        scale.setTo(1 / width, 0, 0, 1 / height, 0, 0);
        matrix.concat(scale);
    }
    return matrix;
}

}  // namespace

// The container is held weakly, so drawing does not keep it alive; each use locks it and skips the
// child handling when it is gone.
Graphics::Graphics(DisplayObjectContainer& container) : mContainer(&container) {}

void Graphics::removeAllChildren() {
    if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
        // Empties the whole container, including children that were not drawn through this object.
        while (container->pNumChildren > 0) {
            container->removeChildAt(0, true);
        }
    }
}

// Besides the drawing, this drops the pen position and both styles, so a new style has to be set
// before anything shows again.
void Graphics::clear() {
    removeAllChildren();
    mPenX = NONE;
    mPenY = NONE;
    endStroke();
    endFill();
}

void Graphics::dispose() {
    removeAllChildren();
    mPenX = NONE;
    mPenY = NONE;
    // Unlike endStroke() and endFill(), these discard the current stroke and fill however many
    // vertices they have.
    disposeStroke();
    disposeFill();
    mFillStyleSet = false;
    mStrokeStyleSet = false;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    // Ending first closes the previous path. The new fill object is not made here but by the first
    // moveTo() or lineTo(), so a fill used only for shapes leaves no empty path behind.
    endFill();
    mFillStyleSet = true;
    mFillColor = color;
    mFillAlpha = alpha;
}

void Graphics::beginTextureFill(const Ref<Texture>& texture, std::optional<Matrix> uvMatrix, uint32_t color,
                                double alpha) {
    endFill();
    mFillStyleSet = true;
    mFillColor = color;
    mFillAlpha = alpha;
    mFillTexture = texture;
    // A null texture passes size 0, which skips the scaling; the fill then shows colour and alpha
    // alone.
    mFillMatrix = TextureFillMatrix(uvMatrix, texture ? texture->width() : 0, texture ? texture->height() : 0);
}

void Graphics::beginMaterialFill(const Ref<IMaterial>& material, std::optional<Matrix> uvMatrix) {
    endFill();
    mFillStyleSet = true;
    mFillMaterial = material;
    // Copied from the material because applyFillStyleToGraphic() writes the fill's colour and
    // alpha into it again; other values here would recolour the caller's material.
    mFillColor = material ? material->color() : 0xFFFFFF;
    mFillAlpha = material ? material->alpha() : 1;
    const bool textured = material && !material->textures().empty() && material->textures()[0];
    mFillMatrix = TextureFillMatrix(uvMatrix, textured ? material->textures()[0]->width() : 0,
                                    textured ? material->textures()[0]->height() : 0);
}

void Graphics::endFill() {
    mFillStyleSet = false;
    mFillColor = 0;
    mFillAlpha = NONE;
    mFillTexture = nullptr;
    mFillMaterial = nullptr;
    mFillMatrix.reset();
    // Fewer than three vertices enclose no area, so such a fill is taken out of the container. A
    // larger one stays there as a finished child and only the reference is dropped.
    if (mCurrentFill && mCurrentFill->numVertices() < 3) {
        disposeFill();
    }
    mCurrentFill = nullptr;
}

void Graphics::disposeFill() {
    if (!mCurrentFill) {
        return;
    }
    mCurrentFill->removeFromParent(true);
    mCurrentFill = nullptr;
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    endStroke();
    // A thickness of 0, below 0 or NaN turns the line off, so lineStyle(0) works as a way to stop
    // stroking.
    mStrokeStyleSet = !std::isnan(thickness) && thickness > 0;
    mStrokeThickness = thickness;
    mStrokeColor = color;
    mStrokeAlpha = alpha;
}

void Graphics::lineTexture(double thickness, const Ref<Texture>& texture) {
    endStroke();
    mStrokeStyleSet = !std::isnan(thickness) && thickness > 0 && texture;
    mStrokeThickness = thickness;
    mStrokeColor = 0xFFFFFF;
    mStrokeAlpha = 1;
    mStrokeTexture = texture;
}

void Graphics::lineMaterial(double thickness, const Ref<IMaterial>& material) {
    endStroke();
    mStrokeStyleSet = !std::isnan(thickness) && thickness > 0 && material;
    mStrokeThickness = thickness;
    mStrokeColor = material ? material->color() : 0xFFFFFF;
    mStrokeAlpha = material ? material->alpha() : 1;
    mStrokeMaterial = material;
}

void Graphics::endStroke() {
    mStrokeStyleSet = false;
    mStrokeThickness = NONE;
    mStrokeColor = 0;
    mStrokeAlpha = NONE;
    mStrokeTexture = nullptr;
    mStrokeMaterial = nullptr;
    // A line needs two vertices; a shorter stroke is removed, while a longer one stays in the
    // container.
    if (mCurrentStroke && mCurrentStroke->numVertices() < 2) {
        disposeStroke();
    }
    mCurrentStroke = nullptr;
}

void Graphics::disposeStroke() {
    if (!mCurrentStroke) {
        return;
    }
    mCurrentStroke->removeFromParent(true);
    mCurrentStroke = nullptr;
}

Ref<Stroke> Graphics::getStrokeInstance() {
    return New<Stroke>();
}

Ref<Fill> Graphics::getFillInstance() {
    return New<Fill>();
}

void Graphics::createStroke() {
    // Replacing a current stroke here would leave it unfinished, so callers check for one first.
    if (mCurrentStroke) {
        throw ProgramError("Current stroke should be disposed via endStroke() first.");
    }
    mCurrentStroke = getStrokeInstance();
    mCurrentStroke->precisionHitTest = mPrecisionHitTest;
    mCurrentStroke->precisionHitTestDistance = mPrecisionHitTestDistance;
    applyStrokeStyleToGraphic(*mCurrentStroke);
    // With the container gone the stroke still exists and accepts vertices, but belongs to no
    // parent.
    if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
        container->addChild(mCurrentStroke);
    }
}

void Graphics::createFill() {
    if (mCurrentFill) {
        throw ProgramError("Current fill should be disposed via endFill() first.");
    }
    mCurrentFill = getFillInstance();
    if (mFillMatrix) {
        mCurrentFill->setUvMatrix(mFillMatrix);
    }
    mCurrentFill->precisionHitTest = mPrecisionHitTest;
    mCurrentFill->precisionHitTestDistance = mPrecisionHitTestDistance;
    applyFillStyleToGraphic(*mCurrentFill);
    if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
        container->addChild(mCurrentFill);
    }
}

void Graphics::applyStrokeStyleToGraphic(Graphic& graphic) {
    if (mStrokeMaterial) {
        // The material is shared with the caller and with other graphics of this style, not
        // copied. The texture branch instead changes the material that the graphic already has.
        graphic.setMaterial(mStrokeMaterial);
    } else if (mStrokeTexture) {
        graphic.material()->setFragmentShader(SharedTextureFragmentShader());
        std::vector<Ref<Texture>>& textures = graphic.material()->textures();
        textures.assign(1, mStrokeTexture);
    }
    graphic.material()->setColor(mStrokeColor);
    graphic.material()->setAlpha(mStrokeAlpha);
}

void Graphics::applyFillStyleToGraphic(Graphic& graphic) {
    if (mFillMaterial) {
        graphic.setMaterial(mFillMaterial);
    } else if (mFillTexture) {
        graphic.material()->setFragmentShader(SharedTextureFragmentShader());
        graphic.material()->textures().assign(1, mFillTexture);
    }
    graphic.material()->setColor(mFillColor);
    graphic.material()->setAlpha(mFillAlpha);
    // Suits path fills, whose coordinates are used as they are. The shape calls replace this
    // matrix with shapeUvMatrix() and must do so after this call, or it would overwrite theirs.
    if (mFillMatrix) {
        graphic.setUvMatrix(mFillMatrix);
    }
}

void Graphics::moveTo(double x, double y) {
    // Only an existing stroke needs a break; a new one is left to lineTo(), so moving the pen
    // alone creates no stroke.
    if (mStrokeStyleSet && mCurrentStroke) {
        mCurrentStroke->addDegenerates(x, y);
    }
    if (mFillStyleSet) {
        if (!mCurrentFill) {
            createFill();
            // A fill takes its first vertex at the move itself, and later moves separate the next
            // outline from it.
            mCurrentFill->addVertex(x, y);
        } else {
            mCurrentFill->addDegenerates(x, y);
        }
    }
    mPenX = x;
    mPenY = y;
    // Tells the next lineTo() to put a vertex at the pen before the one at its target.
    mStrokeInterrupted = true;
}

void Graphics::lineTo(double x, double y) {
    if (!hasPen()) {
        // Drawing without a pen position starts at the origin.
        moveTo(0, 0);
    }
    if (mStrokeStyleSet) {
        if (!mCurrentStroke) {
            createStroke();
        }
        // After a move to (5, 5), lineTo(10, 5) adds (5, 5) and then (10, 5); a following
        // lineTo(10, 9) adds just (10, 9), as the stroke already ends at the pen.
        if (mStrokeInterrupted || mCurrentStroke->numVertices() == 0) {
            mCurrentStroke->lineTo(mPenX, mPenY, mStrokeThickness);
            mStrokeInterrupted = false;
        }
        mCurrentStroke->lineTo(x, y, mStrokeThickness);
    }
    if (mFillStyleSet) {
        if (!mCurrentFill) {
            createFill();
        }
        mCurrentFill->addVertex(x, y);
    }
    mPenX = x;
    mPenY = y;
}

void Graphics::curveTo(double cx, double cy, double a2x, double a2y, double error) {
    const double startX = hasPen() ? mPenX : 0;
    const double startY = hasPen() ? mPenY : 0;
    const std::vector<double> points = CurveUtil::quadraticCurve(startX, startY, cx, cy, a2x, a2y, error);
    // The curve comes back as a flat list of x and y pairs. Without a pen the first pair is a
    // move, which sets the pen, so the remaining pairs become lines.
    for (size_t index = 0; index + 1 < points.size(); index += 2) {
        if (index == 0 && !hasPen()) {
            moveTo(points[0], points[1]);
        } else {
            lineTo(points[index], points[index + 1]);
        }
    }
    // Puts the pen exactly on the end anchor, even if the list was empty or ended slightly
    // elsewhere, so the next segment continues from there.
    mPenX = a2x;
    mPenY = a2y;
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double a2x, double a2y, double error) {
    const double startX = hasPen() ? mPenX : 0;
    const double startY = hasPen() ? mPenY : 0;
    const std::vector<double> points = CurveUtil::cubicCurve(startX, startY, c1x, c1y, c2x, c2y, a2x, a2y, error);
    // Works as in curveTo(): the pairs become lines, except that the first is a move when no pen
    // is set.
    for (size_t index = 0; index + 1 < points.size(); index += 2) {
        if (index == 0 && !hasPen()) {
            moveTo(points[0], points[1]);
        } else {
            lineTo(points[index], points[index + 1]);
        }
    }
    mPenX = a2x;
    mPenY = a2y;
}

std::optional<Matrix> Graphics::shapeUvMatrix(double width, double height) const {
    Matrix matrix;
    // Scales unit coordinates up to the shape's size before the fill matrix applies. For a 128 by
    // 64 shape and a 64 by 64 texture, (1, 1) becomes (128, 64) and then (2, 1). The shape's
    // position plays no part, so the texture is placed relative to the shape.
    matrix.setTo(width, 0, 0, height, 0, 0);
    if (mFillMatrix) {
        matrix.concat(*mFillMatrix);
    }
    return matrix;
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x, y, radius * 2, radius * 2);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    const auto sides = std::max(
        ELLIPSE_MIN_SIDES, static_cast<int32_t>(std::numbers::pi * (width / 2 + height / 2) * ELLIPSE_SIDES_FACTOR));
    if (mFillStyleSet) {
        Ref<NGon> ellipse = New<NGon>(width / 2, sides);
        ellipse->setX(x);
        ellipse->setY(y);
        // The polygon has a single radius taken from the width, and the height comes from scaling:
        // 200 by 100 gives radius 100 and scaleY 0.5. A width of 0 avoids the division.
        ellipse->setScaleY(width != 0 ? height / width : 1);
        applyFillStyleToGraphic(*ellipse);
        ellipse->setUvMatrix(shapeUvMatrix(width, height));
        ellipse->precisionHitTest = mPrecisionHitTest;
        ellipse->precisionHitTestDistance = mPrecisionHitTestDistance;
        if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
            container->addChild(ellipse);
        }
    }
    if (mStrokeStyleSet) {
        // Held aside while the outline is traced, so that its points do not join a path fill
        // already under way.
        const Ref<Fill> setAside = std::exchange(mCurrentFill, nullptr);
        const double step = 2 * std::numbers::pi / sides;
        double sx = 0;
        double sy = 1;
        // One point more than there are sides, so the last line returns to the start at the top.
        for (int32_t index = 0; index <= sides; ++index) {
            const double px = x + sx * width / 2;
            const double py = y - sy * height / 2;
            if (index == 0) {
                moveTo(px, py);
            } else {
                lineTo(px, py);
            }
            // Turns the direction (sx, sy) by one step. The new sx is kept apart because the next
            // line still needs the old one.
            const double turnedX = std::sin(step) * sy + std::cos(step) * sx;
            sy = std::cos(step) * sy - std::sin(step) * sx;
            sx = turnedX;
        }
        mCurrentFill = setAside;
    }
}

void Graphics::drawRect(double x, double y, double width, double height) {
    if (mFillStyleSet) {
        Ref<Plane> plane = New<Plane>(width, height);
        applyFillStyleToGraphic(*plane);
        plane->setUvMatrix(shapeUvMatrix(width, height));
        plane->setX(x);
        plane->setY(y);
        if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
            container->addChild(plane);
        }
    }
    if (mStrokeStyleSet) {
        const Ref<Fill> setAside = std::exchange(mCurrentFill, nullptr);
        moveTo(x, y);
        lineTo(x + width, y);
        lineTo(x + width, y + height);
        lineTo(x, y + height);
        // Ends half a thickness above the top edge to fill the corner where the outline began:
        // with y 10 and thickness 4 the last line runs up to 8.
        lineTo(x, y - mStrokeThickness / 2);
        mCurrentFill = setAside;
    }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double radius) {
    drawRoundRectComplex(x, y, width, height, radius, radius, radius, radius);
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                                    double topRightRadius, double bottomLeftRadius, double bottomRightRadius) {
    if (!mFillStyleSet && !mStrokeStyleSet) {
        return;
    }
    // Built even when only a line style is set, because the outline's points come from it.
    Ref<RoundedRectangle> shape =
        New<RoundedRectangle>(width, height, topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius);
    if (mFillStyleSet) {
        applyFillStyleToGraphic(*shape);
        shape->setUvMatrix(shapeUvMatrix(width, height));
        shape->setX(x);
        shape->setY(y);
        if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
            container->addChild(shape);
        }
    }
    if (mStrokeStyleSet) {
        // The outline leaves the current fill alone and puts it back, as the other shapes do.
        const Ref<Fill> setAside = std::exchange(mCurrentFill, nullptr);
        const std::vector<double> points = shape->getStrokePoints();
        // Half the radius or half the thickness, whichever is smaller: radius 3 with thickness 8
        // lifts the last point by 1.5, radius 20 by 4. The last line thereby overlaps the start of
        // the outline.
        const double lift = topLeftRadius < mStrokeThickness ? topLeftRadius / 2 : mStrokeThickness / 2;
        for (size_t index = 0; index + 1 < points.size(); index += 2) {
            const double px = x + points[index];
            const double py = y + points[index + 1];
            if (index == 0) {
                moveTo(px, py);
            } else if (index + 2 >= points.size()) {
                lineTo(px, py - lift);
            } else {
                lineTo(px, py);
            }
        }
        mCurrentFill = setAside;
    }
}

void Shape::OnConstructed() {
    DisplayObjectContainer::OnConstructed();
    // The shape owns its Graphics, which refers back only weakly, so the two do not keep each
    // other alive.
    mGraphics = New<Graphics>(*this);
}

void Shape::dispose() {
    // The drawing is taken down before the container itself. Clearing the reference lets a second
    // call skip this step.
    if (mGraphics) {
        mGraphics->dispose();
        mGraphics = nullptr;
    }
    DisplayObjectContainer::dispose();
}

}  // namespace tl
