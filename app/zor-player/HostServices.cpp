#include "HostServices.h"

#include "bindings/DelegateFactory.h"
#include "bindings/binder/LuaBinder.h"
#include "core/app/AppRootServices.h"
#include "core/script/LuaScriptManager.h"
#include "platform/VemoReportOper.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/ResourceFileDownloadManager.h"

namespace zorplayer {

void InstallHostServices() {
    Zor::LuaScriptManager::SetRegisterStep([](script::LuaState& state) {
        Zor::LuaBinder::Bind(state);
        Zor::DelegateFactory::Init();
    });
    Zor::AppRootServices& services = Zor::AppRootServices::Current();
    services.reportFunnelData = &Zor::VemoReportOper::ReportFunnelData;
    services.initDownloader = [](const std::string& local, const std::string& remote,
                                 const std::string& baseUrl) {
        Zor::ResourceFileDownloadManager::Instance().Init(local, remote, baseUrl);
    };
    services.startDownload = [](bool deamonDownload) {
        Zor::ResourceFileDownloadManager::Instance().StartDownload(deamonDownload);
    };
    services.destroyDownloader = [] {
        Zor::ResourceFileDownloadManager::Instance().Destroy();
    };
}

} // namespace zorplayer
