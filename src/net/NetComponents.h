#pragma once
namespace Zor {

// The network layer's addable component (ConnectionManager), so scripts can add it by type name.
// Safe to call more than once.
void RegisterNetComponents();

} // namespace Zor
