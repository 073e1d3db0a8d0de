#pragma once
// Connects AppRoot's calls into the layers above the host core to the classes that serve them,
// and the script state's registration step to the binding tree.
namespace zorplayer {

void InstallHostServices();

} // namespace zorplayer
