// Zor.TextStyleManager for the scripts: the instance, loading a style template and the record of a
// style number.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/textstyle/TextStyleManager.h"

namespace Zor {

void Zor_TextStyleManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<TextStyleManager, engine::Behaviour>(r, "TextStyleManager")
        .Method<&TextStyleManager::Instance>("Instance")
        .Method<&TextStyleManager::LoadTextStyleInfos>("LoadTextStyleInfos")
        .Method<&TextStyleManager::GetTextStyleInfo>("GetTextStyleInfo")
        .Eq()
        .ToString();
}

} // namespace Zor
