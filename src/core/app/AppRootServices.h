#pragma once
// What AppRoot calls in the layers above the host core: the funnel reports, the background
// resource downloader and the bundle loader's per-frame step. The executable that assembles the
// host installs them before AppRoot is created; an entry left empty is skipped.
#include <functional>
#include <string>

namespace Zor {

struct AppRootServices {
    // Funnel report event ids of the start and the end of the host's initialisation.
    static constexpr int kReportBeginInit = 107;
    static constexpr int kReportEndInit = 108;

    std::function<void(int eventId, const std::string& other1, const std::string& other2)> reportFunnelData;
    // The background downloader: Init(local list, remote list, base URL) then StartDownload.
    std::function<void(const std::string& localFileListPath, const std::string& remoteFileListPath,
                       const std::string& downloadBaseUrl)>
        initDownloader;
    std::function<void(bool deamonDownload)> startDownload;
    // Stops the downloader's threads; called at AppRoot's destruction whether or not it started.
    std::function<void()> destroyDownloader;
    // The bundle loader's per-frame step.
    std::function<void()> updateBundleLoader;

    static AppRootServices& Current();
};

} // namespace Zor
