// Zor.BattleReportPlayer for the scripts (Zor.OnMessageCallback is made by the registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/BattleReportPlayer.h"

namespace Zor {

void Zor_BattleReportPlayerWrap::Register(script::Registrar& r) {
    using BRP = BattleReportPlayer;
    Wrap::Class<BRP, engine::Behaviour>(r, "BattleReportPlayer")
        .Method<&BRP::IsPlaying>("IsPlaying")
        .Method<&BRP::Play>("Play")
        .Method<&BRP::SendSimpleInfoMessage>("SendSimpleInfoMessage")
        .Method<&BRP::SendBattleEndMessage>("SendBattleEndMessage")
        .Method<&BRP::Stop>("Stop")
        .Eq()
        .ToString()
        .Var<&BRP::onMessageCallback>("onMessageCallback");
}

} // namespace Zor
