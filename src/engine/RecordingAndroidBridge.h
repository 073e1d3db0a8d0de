#pragma once
// An Android bridge that only records: every request becomes one line of text, in order, and
// every object it answers with is a new handle. For tests and for desktop runs that want to see
// what would have been asked of Android.
//
// Lines: "new android.content.Intent()", "android.content.Intent.ACTION_VIEW",
// "#2 = android.net.Uri.parse(\"market://details?id=x\")", "#3 = #1.setData(#2)", "currentActivity".
// A static field reads as the value set with SetStatic, else null. Static and instance calls
// answer with a new object ("#n = ..."), the current activity with the same object every time.
#include "engine/AndroidBridge.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordingAndroidBridge final : public AndroidBridge {
public:
    JavaObject NewObject(std::string_view className, std::span<const JavaValue> args) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         std::span<const JavaValue> args) override;
    JavaValue Call(JavaObject target, std::string_view method, std::span<const JavaValue> args) override;
    JavaObject CurrentActivity() override;

    void SetStatic(std::string_view className, std::string_view field, JavaValue value);
    const std::vector<std::string>& calls() const { return calls_; }

private:
    JavaObject Next() { return JavaObject{++lastId_}; }
    std::vector<std::string> calls_;
    std::map<std::string, JavaValue, std::less<>> statics_;
    int lastId_ = 0;
    JavaObject activity_;
};

} // namespace engine
