#pragma once
#include "engine/core/Component.h"

// A part of the egg screen's template that templates may name; it has no behaviour of its own.
class BreedPartDialog : public engine::Component {};
