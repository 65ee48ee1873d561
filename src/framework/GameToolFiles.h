// Encrypted text files below the storage root: "Datas/brief" is the file
// <root>/Datas/brief.txt holding the Base64 text of the encrypted content.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Files.h"

// The outcome of reading an encrypted file. Missing and Damaged are apart on purpose:
// a missing file is "no save yet", a damaged one must be reported and kept, never
// taken for an empty slot and overwritten.
struct FileText {
  enum class Status : std::uint8_t {
    Missing,  // there is no such file
    Ok,       // text holds the decrypted content
    Damaged,  // unreadable, not Base64, not whole blocks, or wrong padding (another key)
  };
  Status status = Status::Missing;
  std::string text;   // the content when Ok, else empty
  std::string error;  // why, when Damaged (never holds the key)

  bool Ok() const { return status == Status::Ok; }
  bool Missing() const { return status == Status::Missing; }
  bool Damaged() const { return status == Status::Damaged; }
};

namespace GameTool {

// Creates the folder root + name (and its parents) when missing; false when that
// failed, error then giving the folder and the system's reason.
bool AddFolder(std::string_view name, std::string* error = nullptr);
// The path of root + name + ".txt".
std::string FilePath(std::string_view name);
// Reads and decrypts root + name + ".txt" (a leading byte-order mark is skipped), once
// the file worker's work is done. Never throws; nothing on disk changes.
FileText LoadFile(std::string_view name, std::string_view key);
// Encrypts data, then replaces root + name + ".txt" whole (temporary file, sync,
// rename), so a failure at any point leaves the old file. The folder must exist.
// False when anything failed; error then says why.
bool SaveFile(std::string_view name, std::string_view key, std::string_view data, std::string* error = nullptr);
// SaveFile with the writing, sync and rename handed to the file worker (after whatever
// it was given before): the work to look at, or null when the encryption failed.
std::shared_ptr<const engine::FileWorker::Job> SaveFileLater(std::string_view name, std::string_view key,
                                                             std::string_view data, std::string* error = nullptr);
// Deletes root + name + ".txt" when it exists.
void DelFile(std::string_view name);

}  // namespace GameTool
