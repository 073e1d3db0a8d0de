#pragma once
// A folder that files are written under without ever following a symbolic link below it.
//
// The folder's own path is resolved once, when it is opened (it may itself be reached through a
// link: that is the caller's choice). Every write then names a path relative to it and walks
// there from the open folder: each folder on the way is entered without following a link (and
// made when missing), and the file is created without following one. A link planted at the
// file's own path or at a folder on its way, dangling or not, is therefore never written
// through, and no path is resolved again per file.
#include "core/io/FileStream.h"

#include <memory>
#include <string>

namespace Zor {

class ConfinedFolder {
public:
    // Opens the folder, making it and its parents when missing; throws filesystem_error.
    explicit ConfinedFolder(const std::string& path);
    ~ConfinedFolder();
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;

    // Clears the place of `relative` as Utility::MakeSureCanSaveToPath does (an existing file and
    // its ".meta" sibling are removed, missing folders are made) and creates the file there for
    // writing. Null, with nothing removed, when a symbolic link stands at the file's path or at a
    // folder on its way. `relative` is a normalised relative path ("a/b.txt": not rooted, no "."
    // or ".." parts). Other failures throw filesystem_error.
    std::unique_ptr<FileStream> ReplaceFile(const std::string& relative);

    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _fd = -1;
};

} // namespace Zor
