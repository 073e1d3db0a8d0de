#pragma once
// Asset housekeeping for the whole engine, and the player's built-in resources: assets that ship
// inside the player, looked up by name. On a desktop they are files under <dataPath>/Resources;
// a texture named "ui/frame" is "ui/frame.png" (or ".jpg") there, a font "fonts/default" is
// "fonts/default.ttf" (or ".ttc", ".otf").
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <string_view>

namespace engine {

class Resources {
public:
    // Unloads every asset that nothing references any more (see
    // ObjectStore::DestroyUnreferencedAssets). Loaded bundles stay until they are unloaded.
    // Returns how many assets went.
    static std::size_t UnloadUnusedAssets();

    // The texture of that name, decoded on first use and owned by the object store; the same
    // object while it lives (the lookup itself does not hold it, so UnloadUnusedAssets can take
    // a texture nothing else holds). Null when the player holds no such texture (or its file is
    // not an image we decode); null with an error line when the name is absolute or steps out of
    // the folder ("..").
    static Texture2D* LoadTexture(std::string_view name);

    // The font of that name: "<dataPath>/Resources/<name>.ttf" (or ".ttc", face 0, or ".otf"),
    // opened on first use, the same object while it lives. Null when there is no such file or it
    // is no font; null with an error line when the name is absolute or steps out of the folder
    // ("..").
    static Font* LoadFont(std::string_view name);
};

} // namespace engine
