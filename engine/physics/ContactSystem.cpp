/*
 * Finds which live shapes touch and tells their objects what changed. A pass turns each shape into
 * a world-space Body, sweeps the bodies along x and collects the touching pairs as sorted
 * Contacts. Comparing that list with the one kept from the previous pass gives the pairs that
 * started and those that stopped. Hooks run only after both lists are built, and work through
 * handles, because a hook may destroy shapes or components. The lists and the live set sit in one
 * State, which a reset replaces.
 */
#include "engine/physics/ContactSystem.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/ContactGeometry.h"
#include "engine/physics/IContactHandler.h"

namespace engine {
namespace {

using namespace contact_geometry;
using Form = ContactShape::Form;

// One live shape's world form for one pass.
struct Body {
    ContactShape* shape = nullptr;
    Form form = Form::Circle;
    Sphere sphere;  // capsules
    Disc disc;      // capsules and circles
    Box box;        // boxes
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

struct Contact {
    uint64_t first = 0, second = 0;  // the two serials, smaller first
    Handle<ContactShape> a, b;
    // Both flags are those of the last pass in which the pair touched, and a stop is reported by
    // them.
    bool trigger = false;
    bool threeD = false;
    // Only the serials count, so a pair found in two passes in a row matches itself whatever its
    // flags say.
    bool operator<(const Contact& o) const { return std::tie(first, second) < std::tie(o.first, o.second); }
};

struct State {
    bool installed = false;
    LiveSet<ContactShape> shapes;
    uint64_t serial = 0;
    std::vector<Contact> touching;  // sorted
    std::vector<Body> bodies;       // reused between passes
    std::vector<Contact> current;   // reused between passes
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // The reset assigns over the same object, so the pointer stays valid. It also clears
        // installed, and the next shape to wake adds the phase hook again.
        RegisterReset([s] { *s = State{}; });
        return s;
    }();
    return *state;
}

Body MakeBody(ContactShape* shape) {
    Body body;
    body.shape = shape;
    body.form = shape->GetForm();
    float halfX = 0, halfY = 0;
    Vector2 centre;
    if (body.form == Form::Box) {
        // The casts here trust GetForm: a shape that answers Box must be a BoxShape2D, and
        // likewise for the other two forms.
        body.box = static_cast<BoxShape2D*>(shape)->WorldBox();
        centre = body.box.centre;
        halfX = body.box.HalfWidthX();
        halfY = body.box.HalfHeightY();
    } else {
        if (body.form == Form::Capsule) {
            body.sphere = static_cast<CapsuleCollider*>(shape)->WorldSphere();
            // A capsule also gets a disc, because against a circle or a box it is tested in the
            // plane.
            body.disc = {{body.sphere.centre.x, body.sphere.centre.y}, body.sphere.radius};
        } else {
            body.disc = static_cast<CircleShape2D*>(shape)->WorldDisc();
        }
        centre = body.disc.centre;
        halfX = halfY = body.disc.radius;
    }
    body.minX = centre.x - halfX;
    body.maxX = centre.x + halfX;
    body.minY = centre.y - halfY;
    body.maxY = centre.y + halfY;
    return body;
}

bool Touch2D(const Body& a, const Body& b) {
    const bool aBox = a.form == Form::Box, bBox = b.form == Form::Box;
    if (aBox && bBox) return Overlap(a.box, b.box);
    if (aBox) return Overlap(b.disc, a.box);
    if (bBox) return Overlap(a.disc, b.box);
    return Overlap(a.disc, b.disc);
}

// Adds the pair when its shapes touch.
void TestPair(const Body& a, const Body& b, std::vector<Contact>& out) {
    if (a.shape->isTrigger && b.shape->isTrigger) return;
    // The sweep has already matched the x extents; this cheap check on y drops pairs before the
    // exact test. It holds for spheres too, since they cannot overlap without overlapping in y.
    if (a.maxY <= b.minY || b.maxY <= a.minY) return;
    if (a.shape->GetGameObject() == b.shape->GetGameObject()) return;
    const bool threeD = a.form == Form::Capsule && b.form == Form::Capsule;
    if (threeD ? !Overlap(a.sphere, b.sphere) : !Touch2D(a, b)) return;
    // The sweep hands over pairs by position, so a and b can swap as shapes move past each other.
    // Ordering by serial gives the pair the same key in every pass.
    const bool aFirst = a.shape->Serial() < b.shape->Serial();
    const Body& first = aFirst ? a : b;
    const Body& second = aFirst ? b : a;
    out.push_back({first.shape->Serial(), second.shape->Serial(), Handle<ContactShape>(first.shape),
                   Handle<ContactShape>(second.shape), a.shape->isTrigger || b.shape->isTrigger, threeD});
}

// Sweep along x: only shapes whose x extents overlap are tested.
void FindTouching(State& s) {
    s.bodies.clear();
    for (ContactShape* shape : s.shapes.Items()) s.bodies.push_back(MakeBody(shape));
    std::sort(s.bodies.begin(), s.bodies.end(), [](const Body& a, const Body& b) { return a.minX < b.minX; });
    s.current.clear();
    // Bodies are sorted by minX, so the first one that starts at or beyond this body's maxX ends
    // the inner loop. With extents 0–2, 1–3 and 5–6, the first is tested against the second and
    // stops at the third.
    for (size_t i = 0; i < s.bodies.size(); ++i)
        for (size_t j = i + 1; j < s.bodies.size() && s.bodies[j].minX < s.bodies[i].maxX; ++j)
            TestPair(s.bodies[i], s.bodies[j], s.current);
    std::sort(s.current.begin(), s.current.end());
}

using Hook = void (IContactHandler::*)(ContactShape&);

// Calls the hook on every component of self's object that takes contacts; each call checks that
// both shapes are still there, since a hook may destroy either.
void Notify(const Handle<ContactShape>& self, const Handle<ContactShape>& other, Hook hook) {
    if (!self || !other) return;
    // The targets are gathered before the first call, since a hook may change the component list
    // being walked.
    std::vector<Handle<Component>> targets;
    for (const auto& c : self->GetGameObject()->RawComponents())
        if (!c->IsDestroyed() && dynamic_cast<IContactHandler*>(c.get())) targets.emplace_back(c.get());
    for (const Handle<Component>& target : targets) {
        if (!target || !self || !other) continue;
        (dynamic_cast<IContactHandler*>(target.Get())->*hook)(*other);
    }
}

void Report(const Contact& c, bool started) {
    Hook hook = nullptr;
    if (started && c.trigger)
        hook = c.threeD ? &IContactHandler::OnTriggerEnter : &IContactHandler::OnTriggerEnter2D;
    if (started && !c.trigger)
        hook = c.threeD ? &IContactHandler::OnCollisionEnter : &IContactHandler::OnCollisionEnter2D;
    if (!started && c.trigger)
        hook = c.threeD ? &IContactHandler::OnTriggerExit : &IContactHandler::OnTriggerExit2D;
    // A solid pair that stops touching has no hook to call.
    if (!hook) return;
    Notify(c.a, c.b, hook);
    Notify(c.b, c.a, hook);
}

}  // namespace

void ContactSystem::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::Instance().AddPhaseHook(World::Phase::FixedStep, [] { RunContactPass(); });
}

void ContactSystem::RunContactPass() {
    State& s = S();
    FindTouching(s);
    std::vector<Contact> started, stopped;
    // set_difference needs both lists sorted by the same order. If touching holds 1-2 and 2-3 and
    // current holds 1-4 and 2-3, then 1-4 started and 1-2 stopped.
    std::set_difference(s.current.begin(), s.current.end(), s.touching.begin(), s.touching.end(),
                        std::back_inserter(started));
    std::set_difference(s.touching.begin(), s.touching.end(), s.current.begin(), s.current.end(),
                        std::back_inserter(stopped));
    // Swapped before any hook runs, so TouchingCount already gives the new number inside a hook.
    // The old list's storage is reused by the next pass.
    s.touching.swap(s.current);
    for (const Contact& c : started) Report(c, true);
    for (const Contact& c : stopped) Report(c, false);
}

LiveSet<ContactShape>& ContactSystem::Shapes() {
    return S().shapes;
}

uint64_t ContactSystem::NextSerial() {
    // The first serial is 1, which leaves 0 for a shape that has not woken.
    return ++S().serial;
}

size_t ContactSystem::TouchingCount() {
    return S().touching.size();
}

}  // namespace engine
