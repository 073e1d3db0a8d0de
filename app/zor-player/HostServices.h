#pragma once
// Connects AppRoot's calls into the layers above the host core to the classes that serve them,
// the script state's registration step to the binding tree, and registers the host components
// that scripts and object templates create by type name.
namespace zorplayer {

void InstallHostServices();

} // namespace zorplayer
