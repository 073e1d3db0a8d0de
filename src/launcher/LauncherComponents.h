#pragma once
// The launcher layer's components that scenes and templates create by type name: the launcher,
// the browser entry and the mini-game loader (with its stored fields).
namespace Zor {

void RegisterLauncherComponents();

} // namespace Zor
