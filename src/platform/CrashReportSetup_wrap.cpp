// Zor.CrashReportSetup for the scripts: the user id and handled script errors for the agent.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "platform/CrashReportSetup.h"

namespace Zor {

void Zor_CrashReportSetupWrap::Register(script::Registrar& r) {
    Wrap::Class<CrashReportSetup, engine::Behaviour>(r, "CrashReportSetup")
        .Method<&CrashReportSetup::SetUserId>("SetUserId")
        .Method<&CrashReportSetup::ReportException>("ReportException")
        .Eq()
        .ToString();
}

} // namespace Zor
