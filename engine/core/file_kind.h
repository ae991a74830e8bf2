#pragma once

#include <filesystem>
#include <string>

namespace dash {

// What is at `path` when it is something a program must not open or replace as a plain file: a
// named pipe (opening one waits for a writer forever), a device, a socket, a folder, or (unless
// `follow_links`) a symbolic link. "" for a regular file or nothing at all.
std::string NotARegularFile(const std::filesystem::path& path, bool follow_links);

}  // namespace dash
