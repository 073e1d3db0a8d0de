#include "HostServices.h"

#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "core/app/AppRootServices.h"
#include "core/components/CoreComponents.h"
#include "core/script/LuaScriptManager.h"
#include "engine/layers/EngineLayers.h"
#include "fx/FxComponents.h"
#include "net/NetComponents.h"
#include "platform/VemoReportOper.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/ResourceComponents.h"
#include "resources/ResourceFileDownloadManager.h"
#include "ui/UiComponents.h"
#include "world/WorldComponents.h"

namespace zorplayer {

namespace {

// Each layer's addable components and frame services, lowest layer first (docs/host.md).
void RegisterLayers() {
    engine::RegisterEngineLayers();
    Zor::RegisterCoreComponents();
    Zor::RegisterResourceComponents();
    Zor::RegisterNetComponents();
    Zor::RegisterFxComponents();
    Zor::RegisterUiComponents();
    Zor::RegisterWorldComponents();
}

} // namespace

void InstallHostServices() {
    RegisterLayers();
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
    services.updateBundleLoader = [] {
        Zor::AssetBundleLoadManager::Instance().Update();
    };
}

} // namespace zorplayer
