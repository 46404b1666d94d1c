#pragma once
#include "engine/core/Math.h"

namespace engine::contact_geometry {

// The world-space forms the contact pass tests: discs (2D circles and capsules seen in the plane),
// spheres (capsules in 3D) and turned rectangles.
struct Disc {
    Vector2 centre;
    float radius = 0;
};

struct Sphere {
    Vector3 centre;
    float radius = 0;
};

struct Box {
    Vector2 centre;
    Vector2 half;
    float cos = 1, sin = 0;  // the box's turn about the view axis
    // Half its extent along the world axes.
    float HalfWidthX() const;
    float HalfHeightY() const;
};

Box MakeBox(Vector2 centre, Vector2 half, float degrees);

Vector2 ClosestPoint(const Disc& disc, Vector2 p);
Vector2 ClosestPoint(const Box& box, Vector2 p);
Vector3 ClosestPoint(const Sphere& sphere, Vector3 p);

bool Overlap(const Sphere& a, const Sphere& b);
bool Overlap(const Disc& a, const Disc& b);
bool Overlap(const Disc& a, const Box& b);
bool Overlap(const Box& a, const Box& b);

}  // namespace engine::contact_geometry
