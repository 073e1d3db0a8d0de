#pragma once
namespace engine {

// The web request service: requests are polled once per frame (early update) and every transfer
// is stopped when the engine goes. Call once before engines that make web requests.
void RegisterWebComponents();

} // namespace engine
