#include "platform/VemoReportOper.h"

#include "core/config/AppConfigKey.h"
#include "core/config/SimpleConfig.h"
#include "core/util/Utility.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/web/WebRequest.h"
#include "platform/ReportType.h"
#include "platform/SDKAdapter.h"

#include <algorithm>

namespace Zor {

namespace {

std::string NoSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The fields the host sets after the component's creation.
constexpr const char* kLaterHostFields[] = {"channel", "event", "tagname", "other_1", "other_2"};

bool IsLaterHostField(const std::string& key) {
    return std::find(std::begin(kLaterHostFields), std::end(kLaterHostFields), key) !=
           std::end(kLaterHostFields);
}

} // namespace

void VemoReportOper::Awake() {
    using engine::SystemInfo;
    funnelPostDatas["appid"] = NoSpaces(std::to_string(appID));
    funnelPostDatas["plat"] = 2;
    funnelPostDatas["did"] = NoSpaces("unknown");
    funnelPostDatas["cid"] = NoSpaces("0");
    funnelPostDatas["uid"] = NoSpaces("0");
    funnelPostDatas["idfa"] = NoSpaces("unknown");
    funnelPostDatas["dtype"] = NoSpaces(SystemInfo::deviceModel());
    funnelPostDatas["os"] = NoSpaces(SystemInfo::operatingSystem());
    funnelPostDatas["phone_type"] = NoSpaces(SystemInfo::deviceName());
    funnelPostDatas["gpu_name"] = NoSpaces(SystemInfo::graphicsDeviceName());
    funnelPostDatas["gpu_id"] = NoSpaces(std::to_string(SystemInfo::graphicsDeviceID()));
    funnelPostDatas["mem"] = NoSpaces(std::to_string(SystemInfo::systemMemorySize()) + "MB");
    Instance = this;
}

void VemoReportOper::LauncherReportOper() {
    if (!Instance) {
        return;
    }
    SimpleConfig config(Utility::GetAppConfigPath());
    funnelPostDatas["channel"] = config.GetString(AppConfigKey::Channel, "vemo");
    Instance->funnelPostUrl = Utility::CombinePath(
        config.GetString(AppConfigKey::ReportUrl, AppConfigKey::DefaultReportUrl), "report_client.php");
    ReportFunnelData(ReportType::LauncherGame, "", "");
    ReportFunnelData(ReportType::BeginUnpack, "", "");
}

void VemoReportOper::ReportFunnelData(int eventID, const std::string& other1, const std::string& other2) {
    if (VemoReportOper* self = Instance.get()) {
        self->StartCoroutine(self->DoReportFunnelData(eventID, other1, other2));
    }
    if (VEMO::SDKAdapter* sdk = VEMO::SDKAdapter::Instance.get()) {
        sdk->SumbmitEvent(eventID);
    }
}

bool VemoReportOper::SetFunnelPostData(const std::string& key, FunnelValue value) {
    if (!Instance) {
        return false;
    }
    if (!funnelPostDatas.contains(key) && !IsLaterHostField(key) &&
        SentFieldCount(funnelPostDatas) >= MaxFormFields) {
        engine::Log::Error("SetFunnelPostData: refused field {0}, the report form holds at most {1} fields",
                           key, MaxFormFields);
        return false;
    }
    funnelPostDatas[key] = std::move(value);
    return true;
}

std::size_t VemoReportOper::SentFieldCount(const std::map<std::string, FunnelValue>& fields) {
    std::size_t count = fields.size();
    for (const char* key : kLaterHostFields) {
        count += fields.contains(key) ? 0 : 1;
    }
    return count;
}

void VemoReportOper::ReportWxCustomData(int eventID) {
    if (wxCustomDataSink)
        wxCustomDataSink(eventID);
}

std::string VemoReportOper::MarkerKey(int eventID, const std::string& other1, const std::string& other2) {
    return MarkerPrefix + std::to_string(eventID) + other1 + other2;
}

bool VemoReportOper::BuildForm(std::vector<std::pair<std::string, std::string>>& form) {
    if (funnelPostDatas.size() > keyToSort.size()) {
        engine::Log::Error("VemoReportOper: {0} form fields, at most {1} fit", funnelPostDatas.size(),
                           keyToSort.size());
        return false;
    }
    std::size_t count = 0;
    for (const auto& [key, value] : funnelPostDatas) {
        keyToSort[count++] = key;
    }
    std::sort(keyToSort.begin(), keyToSort.begin() + static_cast<std::ptrdiff_t>(count));
    form.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const FunnelValue& value = funnelPostDatas.at(keyToSort[i]);
        if (const auto* text = std::get_if<std::string>(&value)) {
            form.emplace_back(keyToSort[i], *text);
        } else {
            form.emplace_back(keyToSort[i], std::to_string(std::get<int>(value)));
        }
    }
    return true;
}

engine::Routine VemoReportOper::DoReportFunnelData(int eventID, std::string other1, std::string other2) {
    const std::string marker = MarkerKey(eventID, other1, other2);
    if (engine::PlayerPrefs::HasKey(marker) || inFlight_.contains(marker)) {
        co_return;
    }
    funnelPostDatas["event"] = eventID;
    funnelPostDatas["tagname"] = std::to_string(eventID);
    funnelPostDatas["other_1"] = other1;
    funnelPostDatas["other_2"] = other2;
    std::vector<std::pair<std::string, std::string>> form;
    if (!BuildForm(form)) {
        co_return;
    }
    const InFlight inFlight(marker);
    bool accepted = false;
    co_await CoPost(funnelPostUrl, std::move(form), accepted);
    if (accepted) {
        engine::PlayerPrefs::SetString(marker, MarkerValue);
    }
}

engine::Routine VemoReportOper::CoPost(std::string url, std::vector<std::pair<std::string, std::string>> form,
                                       bool& accepted) {
    auto request = engine::WebRequest::Post(url, form);
    co_await request->SendWebRequest();
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Error("{0}", request->error());
    } else {
        accepted = true;
    }
    request->Dispose();
}

} // namespace Zor
