#pragma once
// Scrolls texture coordinates of the renderer on its object: every frame the offset of the
// scale-and-offset value moves by _uvSpeed × frame time and is written, through the renderer's
// property block, to "_MainTex_ST" (when _scrollMainTex) and to every property named in
// _extendTexList. The offset wraps into [0, 1), which a repeating texture shows the same, so
// hours of play keep its precision. Without a renderer the component does nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Zor {

class VemoUVScroll final : public engine::Behaviour {
    ZOR_OBJECT(VemoUVScroll, engine::Behaviour, "Zor.VemoUVScroll")
public:
    bool _scrollMainTex = true;
    engine::Vector2 _uvSpeed{1.0f, 1.0f};
    std::vector<std::string> _extendTexList;
    engine::MaterialPropertyBlock _block;
    engine::Ref<engine::Renderer> _renderer;
    engine::Vector4 _offset{1.0f, 1.0f, 0.0f, 0.0f}; // tiling x, y; offset z, w
    std::vector<int> _texNameIdList;

    void Start() override;
    void Update() override;

    static void DeclareFields(engine::SerializedFields::Declarer<VemoUVScroll>& f);
};

} // namespace Zor
