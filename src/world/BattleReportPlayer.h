#pragma once
// Replays a battle report (BattleReportReader) into the scripts through the message callback of
// live server packets, with connection id -1: one record per frame, the summary record alone, or
// every remaining battle-end record at once. Each delivery passes the record's command (as the
// callback's 16-bit command) and one reused buffer holding exactly the payload, valid until the
// next delivery. The file is read whole. A record cut short ends the replay or the scan with an
// error line. Main thread only.
#include "base/LuaByteBuffer.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/BattleReportReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zor {

class BattleReportPlayer : public engine::Behaviour {
    ZOR_OBJECT(BattleReportPlayer, engine::Behaviour, "Zor.BattleReportPlayer")
public:
    using OnMessageCallback = Zor::Callbacks::OnMessageCallback;

    static constexpr int BATTLE_END_CMD = 8368;
    static constexpr int BATTLE_SIMPLE_INFO_CMD = 8570;
    static constexpr int kReplayConnectionId = -1;
    static constexpr int kInitialBufferSize = 1024;

    BattleReportPlayer();

    // Starts replaying the file (ending a replay that runs); the first record is delivered before
    // it returns. False when the file does not exist.
    bool Play(const std::string& path);
    bool IsPlaying() const { return _playing; }
    void Stop();
    // Delivers the file's first summary record; false when the file does not exist or has none.
    // Starts no replay.
    bool SendSimpleInfoMessage(const std::string& path);
    // While playing: ends the replay and delivers every remaining battle-end record, in file order.
    void SendBattleEndMessage();

    const LuaByteBuffer& buffer() const { return _byteBuff; }

    // Releases the callback's script function.
    void OnDestroy() override;

    OnMessageCallback onMessageCallback;

private:
    engine::Routine CoPlay();
    bool ReadReport(const std::string& path);
    // Reads the record at _offset; false at the end and for a record cut short (logged).
    bool NextRecord(BattleRecord& record);
    void Deliver(const BattleRecord& record);

    LuaByteBuffer _byteBuff;
    bool _playing = false;
    std::vector<std::uint8_t> _allBytes;
    int _offset = 0;
    engine::Coroutine _replay;
    int _generation = 0; // counts file reads, so a scan sees a Play made by a callback
};

} // namespace Zor
