#pragma once

// The plans of the last few shapes evaluated. A side is mostly evaluated again and again with
// other values (a PP run, the dependent variables, every Enter), so its plan is usually ready.

#include "engine/evaluation_plan.h"
#include "engine/module1.h"

namespace zarukusu::detail {

// The plan for the shape of `side`, made now if it is not kept; null when the shape has none (the
// walk then evaluates it). Valid until the next call.
const Plan* plan_for_side(const Side& side);

}  // namespace zarukusu::detail
