#pragma once

#include "platform/Result.h"

#include <string>

namespace quillet {

// Makes the folder, and any missing folder above it, readable by this user alone (0700). One
// that is there already is narrowed to 0700 when it is this user's; one of another user (EPERM),
// and a symbolic link or a file in its place (ENOTDIR), are refused and left as they are.
Result<> makePrivateFolder(const std::string& folder);

// Whether the folder is one makePrivateFolder leaves: this user's own, no symbolic link, and
// closed to everyone else.
bool isPrivateFolder(const std::string& folder);

// Narrows an open regular file of this user's that others may read or write, as an earlier
// version made some, to its user alone; another user's file, and what is no regular file (a
// device, a pipe), are left as they are. A file that cannot be narrowed is written all the same.
void narrowToUser(int fd);

// The open flags that keep a path in a folder others may write from being turned into another
// file: a symbolic link there that neither this user nor the folder's owner made is refused
// (EACCES), as the kernel refuses one in a sticky folder; where the path is no link, O_NOFOLLOW,
// so none put there meanwhile is followed. Elsewhere nothing is added.
Result<int> flagsAgainstPlantedLinks(const std::string& path);

} // namespace quillet
