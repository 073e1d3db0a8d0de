#include "launcher/LauncherUi.h"

namespace Zor {

std::string_view EnumName(AppMsgBoxOption option) {
    return option == AppMsgBoxOption::OK ? "OK" : "Cancel";
}

} // namespace Zor
