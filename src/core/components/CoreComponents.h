#pragma once
namespace Zor {

// The host core's addable components (HttpGetRequest, I18N, ShortCutManager, WindowsScript, FPS),
// so scripts and object templates can name them. Safe to call more than once.
void RegisterCoreComponents();

} // namespace Zor
