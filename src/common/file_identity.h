#pragma once
// Which file a name or an open descriptor stands for: its device and inode. Two names of one
// file (a link, a path through "..", a name relative to another directory) have one identity.

#include <cstdint>
#include <optional>
#include <string>

namespace varno {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file that the name reaches (links followed), or nothing when no such
// file exists.
std::optional<FileIdentity> identity_of_path(const std::string& path);
// The identity of an open descriptor's file.
std::optional<FileIdentity> identity_of_descriptor(int descriptor);

}  // namespace varno
