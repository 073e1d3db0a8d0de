// Zor.TextStyle for the scripts: the style number (setting it applies the style), applying it
// again, its mesh pass on a helper the script holds, and the effects it drives.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "ui/textstyle/OutlineEx.h"
#include "ui/textstyle/TextGradient.h"
#include "ui/textstyle/TextStyle.h"

#include <memory>

namespace Zor {

namespace {
void ModifyMesh(TextStyle& self, const std::shared_ptr<engine::VertexHelper>& vh) {
    if (vh) {
        self.ModifyMesh(*vh);
    }
}
} // namespace

void Zor_TextStyleWrap::Register(script::Registrar& r) {
    Wrap::Class<TextStyle, engine::BaseMeshEffect>(r, "TextStyle")
        .Method<&TextStyle::UpdateText>("UpdateText")
        .Method<&ModifyMesh>("ModifyMesh")
        .Eq()
        .ToString()
        .Property<&TextStyle::id, &TextStyle::SetId>("id")
        .Property<&TextStyle::outLineEx, &TextStyle::SetOutLineEx>("outLineEx")
        .Property<&TextStyle::textGradient, &TextStyle::SetTextGradient>("textGradient");
}

} // namespace Zor
