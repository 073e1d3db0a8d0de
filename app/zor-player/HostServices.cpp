#include "HostServices.h"

#include "bindings/DelegateFactory.h"
#include "bindings/binder/LuaBinder.h"
#include "core/app/AppRootServices.h"
#include "core/components/FPS.h"
#include "core/components/HttpGetRequest.h"
#include "core/components/I18N.h"
#include "core/components/ShortCutManager.h"
#include "core/components/WindowsScript.h"
#include "core/script/LuaScriptManager.h"
#include "engine/TypeRegistry.h"
#include "net/ConnectionManager.h"
#include "platform/VemoReportOper.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/ResourceComponents.h"
#include "resources/ResourceFileDownloadManager.h"

namespace zorplayer {

namespace {

// The host components that scripts add to objects by type name (GameObject:AddComponent) and
// that object templates may name.
void RegisterAddableComponents() {
    engine::TypeRegistry::Register<Zor::ConnectionManager>();
    engine::TypeRegistry::Register<Zor::HttpGetRequest>();
    engine::TypeRegistry::Register<Zor::I18N>();
    engine::TypeRegistry::Register<Zor::ShortCutManager>();
    engine::TypeRegistry::Register<Zor::WindowsScript>();
    engine::TypeRegistry::Register<Zor::FPS>();
    Zor::RegisterResourceComponents();
}

} // namespace

void InstallHostServices() {
    RegisterAddableComponents();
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
