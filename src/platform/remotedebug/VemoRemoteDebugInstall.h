#pragma once
// Opens the remote console through a hidden on-screen chooser, for builds that start it at
// launch (nothing in the host does so by itself; the scripts cannot reach it).
//
// Install shows nothing at first. On a phone, tapping the top-left and the bottom-right corner
// (each one eighth of the screen) shows a "**" button at the top-right; elsewhere Page Up does.
// "**" opens the chooser: a text field with the meeting id ("unknow") and the buttons "内网"
// (the inner host), "外网" (the outer host) and "continue". Install waits `bootWaitTime`
// seconds; when the chooser is open by then it waits for "continue", else it ends. When the
// player's resources hold the texture "vemoremotedebugnothing", the buttons draw it as their
// background, with centred text.
//
// It also collects exception texts from the log into VemoRemoteDebuger::AllExceptions for the
// rest of the run (at most 101 kept, the oldest dropped first).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/gui/Gui.h"
#include "platform/remotedebug/VemoRemoteDebuger.h"

#include <string>

class VemoRemoteDebugInstall : public engine::Behaviour {
    ZOR_OBJECT(VemoRemoteDebugInstall, engine::Behaviour, "VemoRemoteDebugInstall")
public:
    static constexpr const char* BackgroundTexture = "vemoremotedebugnothing";

    static inline engine::Ref<VemoRemoteDebugInstall> instance;

    int state = 0;
    bool state0_click0 = false;
    bool state0_click1 = false;
    bool state1_click = false;
    bool done = false;
    engine::GuiStyle buttonStyle;
    std::string hostin;
    std::string hostout;
    VemoRemoteDebuger::OnRunScript scriptDelegate;
    std::string debugid = "unknow";

    // The routine to run (RoutineScheduler::Start(nullptr, ...)): ends when the chooser is done.
    static engine::Routine Install(std::string host_in, std::string host_out, float bootWaitTime,
                                   VemoRemoteDebuger::OnRunScript runScriptDelegate);

    // Adds a log line's text to AllExceptions when it is an exception or a script traceback.
    static void CollectException(const std::string& message, const std::string& stackTrace);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CoWait(std::string host_in, std::string host_out, float bootWaitTime,
                           VemoRemoteDebuger::OnRunScript runScriptDelegate);
    void OnGUI();

    int guiHandler_ = 0;
    static inline int collector_ = 0;
};
