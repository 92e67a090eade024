#pragma once
// 2D affine transform in the usual display-list layout: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

namespace pf {

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(float x, float y) { return Matrix{1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return Matrix{sx, 0, 0, sy, 0, 0}; }

    Point apply(float x, float y) const { return Point{a * x + c * y + tx, b * x + d * y + ty}; }
    Point apply(Point p) const { return apply(p.x, p.y); }

    // this applied after `inner`: (this * inner)(p) = this(inner(p)).
    Matrix operator*(const Matrix& m) const {
        return Matrix{a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                      b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return Matrix{0, 0, 0, 0, -tx, -ty};
        float id = 1.0f / det;
        return Matrix{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

} // namespace pf
