#include "ui/textstyle/TextStyleComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "ui/textstyle/DynamicFontTextureRebuildTracker.h"
#include "ui/textstyle/OutlineEx.h"
#include "ui/textstyle/TextGradient.h"
#include "ui/textstyle/TextStyle.h"
#include "ui/textstyle/TextStyleList.h"
#include "ui/textstyle/TextStyleManager.h"
#include "ui/textstyle/TextUnderline.h"
#include "ui/textstyle/TyperText.h"

namespace Zor {

void RegisterTextStyleComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<TextStyleList>();
    SerializedFields::Declare<TextStyle>();
    SerializedFields::Declare<TextGradient>();
    SerializedFields::Declare<OutlineEx>();
    SerializedFields::Declare<TextUnderline>();
    SerializedFields::Declare<TyperText>();
    engine::TypeRegistry::Register<TextStyleManager>();
    engine::TypeRegistry::Register<DynamicFontTextureRebuildTracker>();
    // The first instances belong to one engine's run.
    engine::Engine::RegisterModule({"textstyles", {}, {}, [] {
                                        TextStyleManager::ResetInstance();
                                        DynamicFontTextureRebuildTracker::ResetInstance();
                                    }});
}

} // namespace Zor
