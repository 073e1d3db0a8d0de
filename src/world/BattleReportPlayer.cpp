#include "world/BattleReportPlayer.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Zor {

BattleReportPlayer::BattleReportPlayer()
    : _byteBuff(std::vector<std::uint8_t>(static_cast<std::size_t>(kInitialBufferSize))) {}

bool BattleReportPlayer::ReadReport(const std::string& path) {
    if (!Utility::FileExists(path)) {
        return false;
    }
    ++_generation;
    _allBytes = Utility::FileReadAllBytes(path);
    if (_allBytes.size() > BattleReportReader::kMaxFileSize) {
        engine::Log::Error("BattleReportPlayer:Report too large!!path = {0}, size = {1}", path,
                           _allBytes.size());
        _allBytes.clear();
    }
    _offset = 0;
    return true;
}

bool BattleReportPlayer::Play(const std::string& path) {
    if (_playing) {
        Stop();
    }
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        engine::Log::Error("BattleReportPlayer:Play needs an active object!!path = {0}", path);
        return false;
    }
    if (!ReadReport(path)) {
        return false;
    }
    _playing = true;
    _replay = StartCoroutine(CoPlay());
    return true;
}

void BattleReportPlayer::Stop() {
    if (_replay) {
        StopCoroutine(_replay);
    }
    _replay = {};
    _playing = false;
}

engine::Routine BattleReportPlayer::CoPlay() {
    _offset = 0;
    BattleRecord record;
    while (NextRecord(record)) {
        Deliver(record);
        co_await engine::NextFrame{};
    }
    _playing = false;
}

bool BattleReportPlayer::SendSimpleInfoMessage(const std::string& path) {
    if (!ReadReport(path)) {
        return false;
    }
    BattleRecord record;
    while (NextRecord(record)) {
        if (record.command == BATTLE_SIMPLE_INFO_CMD) {
            Deliver(record);
            return true;
        }
    }
    return false;
}

void BattleReportPlayer::SendBattleEndMessage() {
    if (!_playing) {
        return;
    }
    if (_replay) {
        StopCoroutine(_replay);
    }
    _replay = {};
    const int generation = _generation;
    BattleRecord record;
    while (NextRecord(record)) {
        if (record.command == BATTLE_END_CMD) {
            Deliver(record);
            if (_generation != generation) {
                return; // the callback started another replay: that one goes on
            }
        }
    }
    _playing = false;
}

bool BattleReportPlayer::NextRecord(BattleRecord& record) {
    switch (BattleReportReader::Next(_allBytes, _offset, record)) {
    case BattleRecordRead::Record:
        return true;
    case BattleRecordRead::Truncated:
        engine::Log::Error("BattleReportPlayer:Record cut short!!offset = {0}, size = {1}", _offset,
                           _allBytes.size());
        _offset = static_cast<int>(_allBytes.size());
        return false;
    case BattleRecordRead::End:
        return false;
    }
    return false;
}

void BattleReportPlayer::Deliver(const BattleRecord& record) {
    int at = record.payloadOffset;
    _byteBuff.Copy(_allBytes, at, record.payloadLength);
    if (onMessageCallback) {
        onMessageCallback(kReplayConnectionId, static_cast<std::uint16_t>(record.command), _byteBuff);
    }
}

void BattleReportPlayer::OnDestroy() {
    Stop();
    Utility::DestoryDelegate(onMessageCallback.Erased());
}

} // namespace Zor
