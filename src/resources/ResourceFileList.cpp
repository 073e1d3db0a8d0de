#include "resources/ResourceFileList.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zor {

namespace {

template <typename T> bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

ResourceFileList::ResourceFileList(std::string path) : _path(std::move(path)) {
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str());
}

void ResourceFileList::LoadText(std::string_view text) {
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::string_view fields[5];
        int count = 0;
        std::size_t start = 0;
        while (count < 5) {
            std::size_t bar = line.find('|', start);
            fields[count++] = line.substr(start, bar == std::string_view::npos ? bar : bar - start);
            if (bar == std::string_view::npos) {
                break;
            }
            start = bar + 1;
        }
        if (count < 5) {
            continue;
        }
        std::int64_t size = 0;
        std::int32_t priority = 0;
        if (!ParseNumber(fields[3], size) || size < 0 || !ParseNumber(fields[4], priority)) {
            engine::Log::Error("FileList:Invalid line !!Line = {0}", line);
            continue;
        }
        AddItem(std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), size, priority);
    }
}

std::shared_ptr<ResourceFileInfo> ResourceFileList::FindItem(std::string_view fileName) const {
    auto it = _dict.find(std::string(fileName));
    return it == _dict.end() ? nullptr : it->second;
}

std::shared_ptr<ResourceFileInfo> ResourceFileList::GetItemByIndex(int index) const {
    return index >= 0 && index < GetItemCount() ? _list[static_cast<std::size_t>(index)] : nullptr;
}

bool ResourceFileList::AddItem(std::shared_ptr<ResourceFileInfo> item) {
    if (!item) {
        return false;
    }
    if (_dict.contains(item->fileName)) {
        engine::Log::Error("FileList:File is already in list !!File = {0}", item->fileName);
        return false;
    }
    _dict.emplace(item->fileName, item);
    _list.push_back(std::move(item));
    return true;
}

bool ResourceFileList::AddItem(const std::string& fileName, const std::string& crc32,
                               const std::string& version, std::int64_t size, std::int32_t priority) {
    return AddItem(std::make_shared<ResourceFileInfo>(fileName, crc32, version, size, priority));
}

void ResourceFileList::UpdateItem(const ResourceFileInfo& item) {
    UpdateItem(item.fileName, item.crc32, item.version, item.size, item.priority);
}

void ResourceFileList::UpdateItem(const std::string& fileName, const std::string& crc32,
                                  const std::string& version, std::int64_t size, std::int32_t priority) {
    if (auto existing = FindItem(fileName)) {
        if (existing->crc32 == crc32 && existing->version == version && existing->size == size) {
            return;
        }
        existing->crc32 = crc32;
        existing->version = version;
        existing->size = size;
        existing->priority = priority;
    } else {
        AddItem(fileName, crc32, version, size, priority);
    }
    Save();
}

std::string ResourceFileList::ToText() const {
    std::string text;
    for (const auto& item : _list) {
        text += item->ToLine();
        text += '\n';
    }
    return text;
}

void ResourceFileList::Save() const {
    auto parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent);
    }
    Utility::WriteFileReplacing(_path, std::string_view(ToText()));
}

} // namespace Zor
