/*
 * Sets the immutable flag through the file's inode flags when the object is built and clears it on
 * destruction, but only if setting it worked.
 */
#include "support/FileAttributes.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

namespace quillet::testing {

namespace {

bool setImmutable(const std::string& path, bool immutable) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        return false;
    int flags = 0;
    if (::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    // The flags read above are written back with one bit changed, so the file's other attributes
    // survive.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

} // namespace

ImmutableAttribute::ImmutableAttribute(std::string path) : path_(std::move(path)) {
    applied_ = setImmutable(path_, true);
}

ImmutableAttribute::~ImmutableAttribute() {
    if (applied_)
        setImmutable(path_, false);
}

} // namespace quillet::testing
