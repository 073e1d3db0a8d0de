#pragma once
// A file below a folder, reached without following a symbolic link anywhere below that folder:
// the folders on the way are opened one by one, each refused when it is a link (or not a
// folder), and the file and its siblings are then made, renamed and removed relative to the last
// one, never through a link. The folder itself is trusted (it may be a link). Linux (POSIX *at
// calls). For names that came from outside; check them with IsSafeRelativePath first.
#include <cstdio>
#include <string>
#include <string_view>

namespace Zor {

class ConfinedFile {
public:
    ConfinedFile() = default;
    ~ConfinedFile();
    ConfinedFile(const ConfinedFile&) = delete;
    ConfinedFile& operator=(const ConfinedFile&) = delete;

    // Opens the folders of `relativePath` below `folder`, making the missing ones. False, with
    // `error` saying where, when one of them is a link (errno ELOOP) or cannot be made or opened.
    bool Open(const std::string& folder, std::string_view relativePath, std::string* error);

    // The file's sibling "<name><suffix>", made or emptied for writing; null (errno set, ELOOP
    // for a link) when it is a link or cannot be made.
    std::FILE* Create(std::string_view suffix);
    // Renames "<name><suffix>" over the file (a link at the file's place is replaced, not followed).
    bool ReplaceWith(std::string_view suffix);
    // Removes "<name><suffix>" when it is there (a link is removed itself).
    void Remove(std::string_view suffix);

private:
    int folder_ = -1;
    std::string name_;
};

} // namespace Zor
