/*
 * Gets a file's device and inode from stat or fstat, so that files can be compared by identity
 * instead of by name.
 */
#include "common/file_identity.h"

#include <sys/stat.h>

namespace varno {

namespace {

FileIdentity identity_of(const struct stat& status) {
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

std::optional<FileIdentity> identity_of_path(const std::string& path) {
  struct stat status {};
  // Every stat failure gives nothing, including a directory on the path that may not be searched.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return identity_of(status);
}

std::optional<FileIdentity> identity_of_descriptor(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return identity_of(status);
}

}  // namespace varno
