#pragma once

#include <cstdint>
#include <vector>

#include "plovettecustom/display/graphics/Graphic.h"

namespace tl {

/// A filled polygon path; each sub-path (begun by `addDegenerates`) is filled on its own.
class Fill : public Graphic {
public:
    void addVertex(double x, double y);
    /// Starts a new sub-path at the point.
    void addDegenerates(double x, double y);
    int32_t numVertices() const { return mNumVertices; }

protected:
    void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) override;

private:
    std::vector<std::vector<Point>> mPaths{1};
    int32_t mNumVertices = 0;
};

/// A band of a given thickness along its points; `addDegenerates` jumps without a visible segment.
class Stroke : public Graphic {
public:
    void lineTo(double x, double y, double thickness);
    void addDegenerates(double x, double y);
    int32_t numVertices() const { return mNumVertices; }

protected:
    void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) override;

private:
    struct StrokePoint {
        Point position;
        double thickness;
        bool jump;
    };
    std::vector<StrokePoint> mPoints;
    int32_t mNumVertices = 0;
};

/// A regular polygon around its origin; its texture coordinates run 0..1 across its width and height.
class NGon : public Graphic {
public:
    NGon(double radius, int32_t numSides);

protected:
    void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) override;
    Point texCoordsOf(const Point& point) const override;

private:
    double mRadius;
    int32_t mNumSides;
};

/// The rectangle (0, 0) to (width, height); texture coordinates 0..1 across it.
class Plane : public Graphic {
public:
    Plane(double width, double height);

protected:
    void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) override;
    Point texCoordsOf(const Point& point) const override;

private:
    double mWidth;
    double mHeight;
};

/// The rectangle (0, 0) to (width, height) with rounded corners; texture coordinates 0..1 across it.
class RoundedRectangle : public Graphic {
public:
    RoundedRectangle(double width, double height, double topLeftRadius, double topRightRadius, double bottomLeftRadius,
                     double bottomRightRadius);

    /// The outline as x, y pairs from the top of the left edge, clockwise, back to where it started.
    std::vector<double> getStrokePoints() const;

protected:
    void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) override;
    Point texCoordsOf(const Point& point) const override;

private:
    std::vector<Point> outline() const;

    double mWidth;
    double mHeight;
    double mRadii[4];
};

/// Curves as polylines, subdivided until they lie within `error` of the curve.
class CurveUtil final {
public:
    CurveUtil();

    static std::vector<double> quadraticCurve(double startX, double startY, double controlX, double controlY,
                                              double endX, double endY, double error = 0.75);
    static std::vector<double> cubicCurve(double startX, double startY, double control1X, double control1Y,
                                          double control2X, double control2Y, double endX, double endY,
                                          double error = 0.75);
};

}  // namespace tl
