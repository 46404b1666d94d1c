#pragma once
#include <cstdint>

#include "engine/ui/LiveSet.h"

namespace engine {

class ContactShape;

// The contact layer's pass, run by the world after each fixed step (a FixedStep hook installed by
// the first shape). It pairs the live shapes, finds the pairs that started and stopped touching
// since the last pass and then calls the hooks of both objects' components:
//   - a pair with a trigger: OnTriggerEnter on start, OnTriggerExit on stop (also when one shape is
//     disabled; a destroyed shape's pairs end without a call);
//   - a pair of two solid shapes: OnCollisionEnter on start;
//   - two triggers never touch;
//   - two capsules make a 3D contact (the 3D hooks), every other pair a 2D contact (the 2D hooks).
// Shapes on one object never pair. Starts are reported before stops, each in the order of the
// shapes' serials.
class ContactSystem {
  public:
    static void EnsureInstalled();
    // One pass; the world calls it after each fixed step.
    static void RunContactPass();
    static LiveSet<ContactShape>& Shapes();
    static uint64_t NextSerial();
    // Pairs touching after the last pass.
    static size_t TouchingCount();
};

}  // namespace engine
