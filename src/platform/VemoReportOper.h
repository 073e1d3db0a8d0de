#pragma once
// Funnel reports: numbered start-up and first-play events posted to the report server as HTTP
// forms, each distinct event at most once per device, and every event passed to the SDK bridge.
//
// The form is the shared field map (device fields set at creation, "channel" set by the
// launcher step, the event fields set per report, and whatever the scripts add), sent in
// ascending ordinal order of the field names. A device marker "VemoReport_<id><other1><other2>"
// in the preferences holds "succ" once the server has accepted the event; a report whose marker
// is set, or whose post is still in flight, posts nothing. A failed post is logged and left
// unmarked, so a later report of the same event posts again.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Zor {

// A form value: text, or an integer sent as 32-bit decimal text.
using FunnelValue = std::variant<std::string, int>;

class VemoReportOper : public engine::Behaviour {
    ZOR_OBJECT(VemoReportOper, engine::Behaviour, "Zor.VemoReportOper")
public:
    static constexpr int MaxFormFields = 20;
    static constexpr const char* MarkerPrefix = "VemoReport_";
    static constexpr const char* MarkerValue = "succ";

    // The application's id on the report service (deployment setting).
    static inline int appID = 10001;
    static inline engine::Ref<VemoReportOper> Instance;
    static inline std::map<std::string, FunnelValue> funnelPostDatas;

    std::string funnelPostUrl;

    void Awake() override;

    static void LauncherReportOper();
    static void ReportFunnelData(int eventID, const std::string& other1, const std::string& other2);
    // Adds or replaces a field. A new field that would make a report send more than the 20
    // fields the form holds is refused with an error line (returns false), so a script cannot
    // make every later report fail.
    static bool SetFunnelPostData(const std::string& key, FunnelValue value);
    // How many fields a report sends with this field map: its names together with the fields the
    // host sets later ("channel" at the launcher step, "event", "tagname", "other_1" and
    // "other_2" at every report) that it does not hold yet.
    static std::size_t SentFieldCount(const std::map<std::string, FunnelValue>& fields);
    // Custom events of the browser mini-game entry. This host has no messaging-platform SDK to send
    // them to: they go to `wxCustomDataSink` when one is set (such an SDK's hook, or a test), else
    // nowhere.
    static void ReportWxCustomData(int eventID);
    static inline std::function<void(int eventID)> wxCustomDataSink;

    engine::Routine DoReportFunnelData(int eventID, std::string other1, std::string other2);

    static std::string MarkerKey(int eventID, const std::string& other1, const std::string& other2);
    // Builds the form from the field map in ascending name order; false (logged) when the map
    // holds more fields than the form.
    bool BuildForm(std::vector<std::pair<std::string, std::string>>& form);

private:
    engine::Routine CoPost(std::string url, std::vector<std::pair<std::string, std::string>> form,
                           bool& accepted);

    // Marks a report's post as in flight for as long as it lives.
    class InFlight {
    public:
        explicit InFlight(std::string marker) : marker_(std::move(marker)) { inFlight_.insert(marker_); }
        ~InFlight() { inFlight_.erase(marker_); }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;

    private:
        std::string marker_;
    };

    std::array<std::string, MaxFormFields> keyToSort;
    static inline std::set<std::string> inFlight_;
};

} // namespace Zor
