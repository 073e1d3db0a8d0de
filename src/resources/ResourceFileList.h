#pragma once
// A resource file list bound to one file (filelist.txt, requiredResourceList.txt): one entry per
// line, "fileName|crc32|version|size|priority" and a line end, in file order.
//
// Reading: lines end with "\n" (a trailing "\r" is dropped, for lists written on Windows);
// lines with fewer than five fields are skipped, fields after the fifth are ignored; a line whose
// size or priority is not a decimal number of its type, or whose size is negative, is skipped with
// an error line; a second line with a name already listed logs "FileList:File is already in list
// !!File = {0}" and the first entry stays.
// Writing: every entry in list order, through a temporary file renamed over the list, so a crash
// never leaves the list missing or cut.
// Not thread-safe: callers that share a list across threads lock around it.
#include "resources/ResourceFileInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zor {

class ResourceFileList {
public:
    // Binds to `path` and loads it; an absent file gives an empty list.
    explicit ResourceFileList(std::string path);

    std::shared_ptr<ResourceFileInfo> FindItem(std::string_view fileName) const;
    std::shared_ptr<ResourceFileInfo> GetItemByIndex(int index) const;
    int GetItemCount() const { return static_cast<int>(_list.size()); }

    // Appends an entry; a duplicate name is rejected (logged). The file is not written.
    bool AddItem(std::shared_ptr<ResourceFileInfo> item);
    bool AddItem(const std::string& fileName, const std::string& crc32, const std::string& version,
                 std::int64_t size, std::int32_t priority);

    // Replaces the entry of that name (or appends one) and saves the list, unless name, crc32,
    // version and size are all unchanged (a new priority alone is neither stored nor written).
    void UpdateItem(const ResourceFileInfo& item);
    void UpdateItem(const std::string& fileName, const std::string& crc32, const std::string& version,
                    std::int64_t size, std::int32_t priority);

    void Save() const;

    // Adds the entries of a list's text (the load step without the file).
    void LoadText(std::string_view text);
    // The text Save writes.
    std::string ToText() const;
    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::vector<std::shared_ptr<ResourceFileInfo>> _list;
    std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>> _dict;
};

} // namespace Zor
