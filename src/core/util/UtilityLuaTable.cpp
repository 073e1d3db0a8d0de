// Utility's release of a script table handed to the host as a plain value.
#include "core/util/Utility.h"
#include "script/LuaValue.h"

namespace Zor {

void Utility::DisposeObjectAsLuaTable(const script::LuaValue& obj) {
    if (obj.kind() != script::LuaValue::Kind::Table) {
        return;
    }
    if (const script::LuaTablePtr& table = obj.AsTable()) {
        table->Release();
    }
}

} // namespace Zor
