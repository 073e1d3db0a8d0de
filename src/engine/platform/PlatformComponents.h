#pragma once
namespace engine {

// The platform services: native messages delivered once per frame (early update) and dropped on
// quit. Call once before engines that use them.
void RegisterPlatformComponents();

} // namespace engine
