#include "core/config/AppConst.h"

namespace Zor {

AppConst& AppConst::Get() {
    static AppConst values;
    return values;
}

void AppConst::Reset() {
    Get() = AppConst{};
}

} // namespace Zor
