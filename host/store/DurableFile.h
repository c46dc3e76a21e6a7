#pragma once
#include <optional>
#include <string>

namespace host {

// Writes the whole file or nothing: the bytes go to "<path>.part", are flushed to the disk, and only then
// take the real name, so a kill or a full disk in the middle leaves the old file as it was. With ownerOnly
// the file is readable by its owner only before it takes the name. False (with the reason) when anything
// failed; the old file is then untouched and the temporary removed.
bool WriteFileDurably(const std::string &path, const std::string &bytes, bool ownerOnly, std::string &error);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string &path);

// Renames a damaged file to "<path>.damaged-<unix time>" (a free name), never deleting it. The new path,
// or empty (logged) when it could not be moved.
std::string MoveDamagedAside(const std::string &path);

} // namespace host
