/*
 * Composes a matrix from translation, rotation and scale, and inverts an affine one. Both methods
 * fill a Mat4 that starts as the identity, so entries they leave alone, such as the bottom row,
 * already suit an affine transform. The basis vectors sit in m[0] to m[2] and the translation in
 * m[3].
 */
#include "platform/core/math.h"

namespace engine {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    Mat4 r;
    // Without rotation the trigonometry is skipped, and the off-diagonal entries stay zero from
    // the identity.
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
    } else {
        // Rotation applied about z, then x, then y: R = Ry * Rx * Rz.
        float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
        float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
        float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
        // Exact quarter turns keep mirrored sprites pixel exact.
        auto snap = [](float& v) {
            if (std::fabs(v) < 1e-7f) v = 0;
        };
        // In float the cosine of 90 degrees comes out near -4e-8 instead of 0, which would leak a
        // sliver of one axis into another.
        snap(cx), snap(sx), snap(cy), snap(sy), snap(cz), snap(sz);
        float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
        float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
        float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
        // m[col][row]
        r.m[0][0] = r00 * s.x, r.m[0][1] = r10 * s.x, r.m[0][2] = r20 * s.x;
        r.m[1][0] = r01 * s.y, r.m[1][1] = r11 * s.y, r.m[1][2] = r21 * s.y;
        r.m[2][0] = r02 * s.z, r.m[2][1] = r12 * s.z, r.m[2][2] = r22 * s.z;
    }
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

// Cofactors over the determinant give the 3x3 part. Scale 2 with an x offset of 10 inverts to
// scale 0.5 with offset -5.
Mat4 Mat4::InverseAffine() const {
    // Invert the 3x3 part, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    // A collapsed axis, such as scale 0, has no inverse; the caller then gets the identity and no
    // error.
    if (std::fabs(det) < 1e-20f) return r;
    const float inv = 1.0f / det;
    float r00 = A * inv, r01 = -(b * i - c * h) * inv, r02 = (b * f - c * e) * inv;
    float r10 = B * inv, r11 = (a * i - c * g) * inv, r12 = -(a * f - c * d) * inv;
    float r20 = C * inv, r21 = -(a * h - b * g) * inv, r22 = (a * e - b * d) * inv;
    r.m[0][0] = r00, r.m[1][0] = r01, r.m[2][0] = r02;
    r.m[0][1] = r10, r.m[1][1] = r11, r.m[2][1] = r12;
    r.m[0][2] = r20, r.m[1][2] = r21, r.m[2][2] = r22;
    const float tx = m[3][0], ty = m[3][1], tz = m[3][2];
    r.m[3][0] = -(r00 * tx + r01 * ty + r02 * tz);
    r.m[3][1] = -(r10 * tx + r11 * ty + r12 * tz);
    r.m[3][2] = -(r20 * tx + r21 * ty + r22 * tz);
    return r;
}

}  // namespace engine
