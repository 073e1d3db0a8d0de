#include "core/app/AppRootServices.h"

namespace Zor {

AppRootServices& AppRootServices::Current() {
    static AppRootServices services;
    return services;
}

} // namespace Zor
