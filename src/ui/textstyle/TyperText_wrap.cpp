// Zor.TyperText for the scripts: the text to reveal (reading gives the visible characters), the
// characters shown, whether all are, and its mesh pass on a helper the script holds.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "ui/textstyle/TyperText.h"

#include <memory>

namespace Zor {

namespace {
void ModifyMesh(TyperText& self, const std::shared_ptr<engine::VertexHelper>& vh) {
    if (vh) {
        self.ModifyMesh(*vh);
    }
}
} // namespace

void Zor_TyperTextWrap::Register(script::Registrar& r) {
    Wrap::Class<TyperText, engine::BaseMeshEffect>(r, "TyperText")
        .Method<&TyperText::IsTyperTextFinish>("IsTyperTextFinish")
        .Method<&ModifyMesh>("ModifyMesh")
        .Eq()
        .ToString()
        .Property<&TyperText::text, &TyperText::SetText>("text")
        .Property<&TyperText::renderLen, &TyperText::SetRenderLen>("renderLen");
}

} // namespace Zor
