#pragma once
// The bytes allocated through operator new in this test binary: AllocationCounter.cpp replaces the
// global allocation functions with counting ones, on every thread.
#include <cstdint>

namespace enginetest::allocations {

// The bytes allocated and not yet freed.
std::int64_t Live();
// The most bytes live at once since the last ResetPeak.
std::int64_t Peak();
void ResetPeak();

} // namespace enginetest::allocations
