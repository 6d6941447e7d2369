/*
 * Appends the triangles of simple shapes to one growing vertex and index list. Flat shapes go
 * through grid(), round ones are profiles turned by lathe(), and the rest place their own points;
 * all send their triangles through triangle(), which corrects mirrored winding. Colour and
 * placement are builder state read as geometry is appended, so they must be set before the shape
 * they are meant for. build() copies the lists out, and the builder can go on growing afterwards.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "platform/render/polygon.h"

namespace qv {

MeshBuilder& MeshBuilder::color(const Color& c) {
    color_ = c;
    return *this;
}

// Replaces the current placement rather than multiplying onto it; vertices already appended keep
// theirs.
MeshBuilder& MeshBuilder::transform(const glm::mat4& placement) {
    transform_ = placement;
    return *this;
}

// Places the point, gives it the current colour and returns its index in the whole list.
std::uint32_t MeshBuilder::vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    Vertex v;
    v.position = glm::vec3(transform_ * glm::vec4(p, 1));
    // The inverse transpose keeps normals perpendicular under uneven scale. With x doubled, a
    // slope along (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes (0.5, 1, 0);
    // their dot product is still 0.
    glm::vec3 tn = glm::inverseTranspose(glm::mat3(transform_)) * n;
    // Normalising a zero vector would divide by zero, so a zero normal is passed on unchanged.
    v.normal = glm::length(tn) > 0 ? glm::normalize(tn) : n;
    v.uv = uv;
    v.color = color_;
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Takes indices into the whole list, counter-clockwise as seen from outside before placement. The
// placement must still be the one its vertices were added with, as its sign decides the winding.
void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring placement turns every part inside out; wind it back.
    if (glm::determinant(glm::mat3(transform_)) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// A flat grid facing `normal`, spanned by u (width) and v (height) with
// cross(u, v) == normal.
void MeshBuilder::grid(const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v,
                       const glm::vec3& centre, const glm::vec2& size, int subdivisions) {
    int n = std::max(1, subdivisions);
    // Shapes may already be in the list, so local indices are counted from here.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float s = static_cast<float>(i) / n, t = static_cast<float>(j) / n;
            // Shifting s and t by a half centres the grid: they run from 0 to 1, the offsets from
            // -size/2 to +size/2.
            glm::vec3 p = centre + u * ((s - 0.5f) * size.x) + v * ((t - 0.5f) * size.y);
            vertex(p, normal, {s, t});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Corners a, b, c, d go round the cell. For a lone cell at base 0 they are 0, 1, 3, 2,
            // giving triangles 0 1 3 and 0 3 2; both face cross(u, v).
            std::uint32_t a = base + j * (n + 1) + i, b = a + 1, d = a + (n + 1), c = d + 1;
            triangle(a, b, c);
            triangle(a, c, d);
        }
}

MeshBuilder& MeshBuilder::box(const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                                           glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                           glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    // Each face gets four vertices of its own, 24 in all, so that normals stay hard at the edges.
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, so the y faces use x instead. Then v = cross(n, u) gives
        // cross(u, v) == n, as grid() requires.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        // v can point along a negative axis, hence abs. For size (2, 3, 4) the +x face has extent
        // (3, 4) and its centre at x = 1.
        glm::vec2 extent(glm::dot(glm::abs(u), size), glm::dot(glm::abs(v), size));
        grid(n, u, v, n * glm::dot(glm::abs(n), half), extent, 1);
    }
    return *this;
}

// Lays a grid on each face of the full box and pulls every point onto the surface at distance r
// from a smaller inner box.
MeshBuilder& MeshBuilder::roundedBox(const glm::vec3& size, float radius, int segments) {
    const glm::vec3 half = size * 0.5f;
    // A radius over half the shortest side would turn the inner box inside out.
    float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // With no radius, grid points would lie on the inner box itself and have no direction to
    // normalise.
    if (r <= 0) return box(size);
    int seg = std::max(1, segments);
    const glm::vec3 inner = half - r;
    // Grid stops along an axis. Each face carries half of every rounded edge
    // (the faces meet at 45 degrees); tangent spacing keeps the arc's steps even.
    int steps = std::max(1, (seg + 1) / 2);
    // Returns 2 * (steps + 1) positions: the arc before the flat part, then the arc after it. For
    // in = 1, r = 0.5 and 2 steps they are -1.5, -1.207, -1, 1, 1.207, 1.5. If in is 0 the two
    // middle stops coincide and the cells between them have no area.
    auto stops = [&](float in) {
        std::vector<float> s;
        for (int k = 0; k <= steps; ++k)
            s.push_back(-in - r * std::tan(glm::quarter_pi<float>() * (1 - float(k) / steps)));
        for (int k = 0; k <= steps; ++k)
            s.push_back(in + r * std::tan(glm::quarter_pi<float>() * float(k) / steps));
        return s;
    };
    const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                                           glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                           glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        auto su = stops(glm::dot(glm::abs(u), inner));
        auto sv = stops(glm::dot(glm::abs(v), inner));
        glm::vec3 face = n * glm::dot(glm::abs(n), half);
        // Faces do not share vertices, but at a seam both compute the same position and normal, so
        // the shading runs on smoothly.
        auto base = static_cast<std::uint32_t>(vertices_.size());
        auto cols = static_cast<std::uint32_t>(su.size());
        for (std::size_t j = 0; j < sv.size(); ++j)
            for (std::size_t i = 0; i < su.size(); ++i) {
                glm::vec3 q = face + u * su[i] + v * sv[j];
                // c is the nearest point of the inner box. With half = 1 and r = 0.5, q = (1, 1,
                // 0) gives c = (0.5, 0.5, 0), and the vertex lands at about (0.854, 0.854, 0). On
                // the flat part the result is q itself.
                glm::vec3 c = glm::clamp(q, -inner, inner);
                glm::vec3 out = glm::normalize(q - c);
                vertex(c + out * r, out,
                       {static_cast<float>(i) / (su.size() - 1),
                        static_cast<float>(j) / (sv.size() - 1)});
            }
        for (std::uint32_t j = 0; j + 1 < sv.size(); ++j)
            for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                std::uint32_t a = base + j * cols + i, b = a + 1, d = a + cols, c = d + 1;
                triangle(a, b, c);
                triangle(a, c, d);
            }
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings) {
    // A single ring would join pole to pole and enclose nothing.
    int rs = std::max(2, rings);
    std::vector<glm::vec2> profile;
    for (int k = 0; k <= rs; ++k) {
        // Runs from the south pole to the north, the direction lathe() needs for outward normals.
        float a = -glm::half_pi<float>() + glm::pi<float>() * k / rs;
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    // The cosine of a rounded quarter turn is not exactly 0; exact zeros let lathe() recognise the
    // poles and leave out their empty triangles.
    profile.front().x = profile.back().x = 0;
    return lathe(profile, segments);
}

// Starts from the 12 points and 20 faces of an icosahedron and splits each face into four per
// pass, pushing new points out to the unit sphere. Two passes give 162 points and 320 faces.
MeshBuilder& MeshBuilder::icosphere(float radius, int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2;
    std::vector<glm::vec3> points{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                  {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                  {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : points) p = glm::normalize(p);
    std::vector<std::array<std::uint32_t, 3>> faces{
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // The cap of 5 bounds the result at 20480 faces.
    for (int s = 0; s < std::clamp(subdivisions, 0, 5); ++s) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        auto middle = [&](std::uint32_t a, std::uint32_t b) {
            // The smaller index comes first, so both faces at an edge find the same midpoint and
            // no point is doubled.
            auto key = std::minmax(a, b);
            auto it = middles.find(key);
            if (it != middles.end()) return it->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            auto index = static_cast<std::uint32_t>(points.size() - 1);
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<std::uint32_t, 3>> next;
        for (auto& f : faces) {
            std::uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            // Three corner triangles and one in the middle, all wound like the parent.
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    auto base = static_cast<std::uint32_t>(vertices_.size());
    // On the unit sphere a point is also its own normal. The texture's v is 0 at the top and 1 at
    // the bottom.
    for (const auto& p : points)
        vertex(p * radius, p,
               {0.5f + std::atan2(p.z, p.x) / glm::two_pi<float>(),
                0.5f - std::asin(p.y) / glm::pi<float>()});
    for (auto f : faces) {
        glm::vec3 a = points[f[0]], b = points[f[1]], c = points[f[2]];
        // The sum of the corners points away from the centre; a negative product means the face
        // looks inward and is turned round.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) std::swap(f[1], f[2]);
        triangle(base + f[0], base + f[1], base + f[2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int segments) {
    float h = height * 0.5f;
    // Starts and ends on the axis, so lathe() closes both caps. The right angles are too sharp for
    // its smoothing and keep hard rims.
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {radius, h}, {0, h}};
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::cone(float radius, float height, int segments) {
    float h = height * 0.5f;
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {0, h}};
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::capsule(float radius, float height, int segments, int rings) {
    // height includes both round ends: height 2 and radius 0.5 leave half of the straight part at
    // 0.5. When height is below twice the radius this is 0, and the shape is a full sphere of that
    // radius.
    float straight = std::max(0.0f, height * 0.5f - radius);
    int rs = std::max(1, rings);
    std::vector<glm::vec2> profile;
    for (int k = 0; k <= rs; ++k) {
        float a = -glm::half_pi<float>() + glm::half_pi<float>() * k / rs;
        profile.push_back({radius * std::cos(a), -straight + radius * std::sin(a)});
    }
    // Repeats the equator at the upper height; the segment between the two equator points is the
    // straight wall.
    for (int k = 0; k <= rs; ++k) {
        float a = glm::half_pi<float>() * k / rs;
        profile.push_back({radius * std::cos(a), straight + radius * std::sin(a)});
    }
    profile.front().x = profile.back().x = 0;
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::torus(float radius, float tube, int segments, int tubeSegments) {
    int n = std::max(3, tubeSegments);
    std::vector<glm::vec2> profile;
    // Counter-clockwise round the tube's centre: the outside is on the right.
    for (int k = 0; k <= n; ++k) {
        // The last point repeats the first, which lathe() takes as a closed profile, so it can
        // smooth across that joint too.
        float a = glm::two_pi<float>() * k / n;
        profile.push_back({radius + tube * std::cos(a), tube * std::sin(a)});
    }
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::plane(const glm::vec2& size, int subdivisions) {
    // cross(x, -z) is +y, so the plane faces up.
    grid({0, 1, 0}, {1, 0, 0}, {0, 0, -1}, glm::vec3(0), size, subdivisions);
    return *this;
}

MeshBuilder& MeshBuilder::quad(const glm::vec2& size) {
    // Faces -z, with the texture's v running downward from 0 at the top edge.
    grid({0, 0, -1}, {1, 0, 0}, {0, -1, 0}, glm::vec3(0), size, 1);
    return *this;
}

MeshBuilder& MeshBuilder::extrude(std::span<const glm::vec2> outline, float depth, float bevel) {
    if (outline.size() < 3) return *this;
    std::vector<glm::vec2> outer(outline.begin(), outline.end());
    // Caps and side normals both rely on a counter-clockwise outline, so a clockwise one is
    // reversed first.
    if (signedArea2(outer) < 0) std::reverse(outer.begin(), outer.end());
    float h = depth * 0.5f;
    // The two bevels share the depth: at depth 1 a bevel of 0.8 is cut to 0.5.
    float b = std::clamp(bevel, 0.0f, h);
    // band() pairs point i of one ring with point i of the other, so the inset outline must keep
    // the number and order of the points.
    std::vector<glm::vec2> capOutline = b > 0 ? inset(outer, b) : outer;
    std::vector<std::uint32_t> tris = triangulate(capOutline);
    const std::size_t n = outer.size();

    // Caps: the back one as triangulated (counter-clockwise about +z), the front reversed.
    for (int side = 0; side < 2; ++side) {
        float z = side == 0 ? -h : h;
        glm::vec3 normal(0, 0, side == 0 ? -1 : 1);
        auto base = static_cast<std::uint32_t>(vertices_.size());
        // Cap texture coordinates are the outline's own coordinates, not scaled to 0 to 1.
        for (const glm::vec2& p : capOutline) vertex({p, z}, normal, p);
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            if (side == 0)
                triangle(base + tris[i], base + tris[i + 2], base + tris[i + 1]);
            else
                triangle(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
        }
    }
    // A band of quads from ring a (outline pa at za) to ring b (pb at zb).
    auto band = [&](const std::vector<glm::vec2>& pa, float za, const std::vector<glm::vec2>& pb,
                    float zb) {
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = (i + 1) % n;
            glm::vec3 a(pa[i], za), bb(pa[j], za), c(pb[j], zb), d(pb[i], zb);
            glm::vec3 normal = glm::cross(bb - a, d - a);
            // An edge can shrink to a point on the inset ring. Then a and bb coincide and the
            // first product is zero, so the normal is taken from the other ring's edge.
            if (glm::length(normal) < 1e-12f) normal = glm::cross(c - bb, d - bb);
            normal = glm::length(normal) > 0 ? glm::normalize(normal) : glm::vec3(0, 0, 1);
            // Four new vertices per quad keep the sides flat shaded, with a hard edge at every
            // outline corner.
            std::uint32_t ia = vertex(a, normal, {0, 0}), ib = vertex(bb, normal, {1, 0});
            std::uint32_t ic = vertex(c, normal, {1, 1}), id = vertex(d, normal, {0, 1});
            triangle(ia, ib, ic);
            triangle(ia, ic, id);
        }
    };
    if (b > 0) {
        // Depth 1 with bevel 0.2 gives bands from z = -0.5 to -0.3, on to 0.3 and then to 0.5. A
        // bevel of half the depth leaves no straight wall between the slopes.
        band(capOutline, -h, outer, -h + b);
        if (h - b > 0) band(outer, -h + b, outer, h - b);
        band(outer, h - b, capOutline, h);
    } else {
        band(outer, -h, outer, h);
    }
    return *this;
}

// Turns a profile round the y axis, with x as radius and y as height. The profile must run so that
// the outside is on its right, for example upward along an outer wall; the opposite direction
// gives inward faces.
MeshBuilder& MeshBuilder::lathe(std::span<const glm::vec2> profile, int segments) {
    if (profile.size() < 2) return *this;
    int n = std::max(3, segments);
    std::size_t count = profile.size();
    // Outward normal in the profile plane for each profile segment.
    std::vector<glm::vec2> segNormal(count - 1);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        glm::vec2 d = profile[k + 1] - profile[k];
        // The direction turned clockwise: a segment going up, (0, 1), gets the normal (1, 0).
        glm::vec2 nn(d.y, -d.x);
        // Coinciding points have no direction; straight outward is the fallback, as for a capsule
        // without a straight part.
        segNormal[k] = glm::length(nn) > 0 ? glm::normalize(nn) : glm::vec2(1, 0);
    }
    bool closed = glm::length(profile.front() - profile.back()) < 1e-6f;
    // Smooth across a profile point when the bend there is gentle.
    auto pointNormal = [&](std::size_t seg, bool atEnd) {
        glm::vec2 own = segNormal[seg];
        auto last = static_cast<std::ptrdiff_t>(segNormal.size()) - 1;
        std::ptrdiff_t other = static_cast<std::ptrdiff_t>(seg) + (atEnd ? 1 : -1);
        // Past either end there is no neighbour, unless the profile is closed; then it wraps
        // round.
        if (other < 0 || other > last) {
            if (!closed) return own;
            other = other < 0 ? last : 0;
        }
        glm::vec2 neighbour = segNormal[static_cast<std::size_t>(other)];
        // 0.64 is the cosine of about 50 degrees. A ring of 8 segments bends by 45 degrees and is
        // smoothed; one of 6 bends by 60 and stays faceted.
        return glm::dot(own, neighbour) > 0.64f ? glm::normalize(own + neighbour) : own;
    };
    // Length along the profile gives the texture's v, 1 at the start and 0 at the end, so long
    // segments get their share of the texture.
    float total = 0;
    std::vector<float> along{0};
    for (std::size_t k = 0; k + 1 < count; ++k) {
        total += glm::length(profile[k + 1] - profile[k]);
        along.push_back(total);
    }
    // Avoids dividing by zero when all profile points coincide.
    if (total <= 0) total = 1;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        glm::vec2 p0 = profile[k], p1 = profile[k + 1];
        glm::vec2 n0 = pointNormal(k, false), n1 = pointNormal(k, true);
        auto base = static_cast<std::uint32_t>(vertices_.size());
        // The first column is repeated at j = n, because the same position needs u = 0 on one side
        // of the seam and u = 1 on the other.
        for (int j = 0; j <= n; ++j) {
            float a = glm::two_pi<float>() * j / n;
            float c = std::cos(a), s = std::sin(a);
            float u = static_cast<float>(j) / n;
            vertex({p0.x * c, p0.y, p0.x * s}, {n0.x * c, n0.y, n0.x * s},
                   {u, 1 - along[k] / total});
            vertex({p1.x * c, p1.y, p1.x * s}, {n1.x * c, n1.y, n1.x * s},
                   {u, 1 - along[k + 1] / total});
        }
        for (int j = 0; j < n; ++j) {
            std::uint32_t a = base + 2 * j, b = a + 1, d = a + 2, c = a + 3;
            // A point on the axis is the same for every column, so the triangle with two corners
            // there has no area and is left out.
            if (std::abs(p1.x) > 1e-7f) triangle(a, b, c);
            if (std::abs(p0.x) > 1e-7f) triangle(a, c, d);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform_));
    for (const Vertex& v : part.vertices) {
        Vertex out = v;
        out.position = glm::vec3(transform_ * glm::vec4(v.position, 1));
        glm::vec3 n = normalMatrix * v.normal;
        out.normal = glm::length(n) > 0 ? glm::normalize(n) : v.normal;
        // Multiplied, not replaced: a white part takes the builder's colour, a coloured one is
        // tinted by it.
        out.color = v.color * color_;
        vertices_.push_back(out);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3)
        triangle(base + part.indices[i], base + part.indices[i + 1], base + part.indices[i + 2]);
    return *this;
}

// Flat shading works on a finished mesh, so the smooth version is assembled first in either case.
Mesh MeshBuilder::build(Shading shading) const {
    Mesh mesh;
    mesh.vertices = vertices_;
    mesh.indices = indices_;
    mesh.touch();
    return shading == Shading::Flat ? flatShaded(mesh) : mesh;
}

std::shared_ptr<Mesh> MeshBuilder::buildShared(Shading shading) const {
    return std::make_shared<Mesh>(build(shading));
}

// Gives every triangle three vertices of its own with the face normal. Positions, texture
// coordinates and colours are kept; vertices that no triangle uses disappear.
Mesh flatShaded(const Mesh& mesh) {
    Mesh out;
    out.name = mesh.name;
    out.vertices.reserve(mesh.indices.size());
    out.indices.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float len = glm::length(n);
        // The length is twice the triangle's area. Triangles with practically none are dropped,
        // since they have no usable normal and dividing by zero would spoil it.
        if (len < 1e-10f) continue;
        n /= len;
        for (const Vertex* v : {&a, &b, &c}) {
            Vertex f = *v;
            f.normal = n;
            out.indices.push_back(static_cast<std::uint32_t>(out.vertices.size()));
            out.vertices.push_back(f);
        }
    }
    out.touch();
    return out;
}

}  // namespace qv
