#include "framework/GameToolFiles.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/Files.h"
#include "framework/SecretTool.h"
#include "framework/StorageTool.h"

namespace GameTool {

std::string FilePath(std::string_view name) {
  std::string path = StorageTool::DefaultPath();
  path.append(name);
  path.append(".txt");
  return path;
}

bool AddFolder(std::string_view name, std::string* error) {
  std::filesystem::path dir = StorageTool::DefaultPath() + std::string(name);
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  if (error) *error = dir.string() + ": " + (ec ? ec.message() : std::string("not a folder"));
  return false;
}

FileText LoadFile(std::string_view name, std::string_view key) {
  // A save handed to the worker is read as it lands, never half-way or before it.
  engine::FileWorker::Shared().Wait();
  FileText result;
  const std::string path = FilePath(name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return result;  // Missing

  result.status = FileText::Status::Damaged;
  // Read and decrypted a piece at a time: a game file of many seasons is never held
  // as Base64 text and plain text at once.
  engine::FileReader file;
  std::string why;
  if (!file.Open(path, &why)) {
    result.error = "cannot read " + path + ": " + why;
    return result;
  }
  SecretTool::Decryptor decryptor;
  if (!decryptor.Start(key, file.Size(), &why)) {
    result.error = path + ": " + why;
    return result;
  }
  constexpr std::size_t kPiece = 256 * 1024;
  const auto piece = std::make_unique<char[]>(kPiece);
  bool first = true;
  for (;;) {
    std::optional<std::size_t> n = file.Read(piece.get(), kPiece, &why);
    if (!n) {
      result.error = "cannot read " + path + ": " + why;
      return result;
    }
    std::string_view body(piece.get(), *n);
    if (first && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    first = false;
    if (!decryptor.Add(body, &why)) {
      result.error = path + ": " + why;
      return result;
    }
    if (*n < kPiece) break;
  }
  auto plain = decryptor.Finish(&why);
  if (!plain) {
    result.error = path + ": " + why;
    return result;
  }
  result.status = FileText::Status::Ok;
  result.text = std::move(*plain);
  return result;
}

bool SaveFile(std::string_view name, std::string_view key, std::string_view data, std::string* error) {
  // Encrypt first, so a failure here never touches the old file; after the work handed
  // to the worker, so an earlier save never lands over this one.
  auto cipher = SecretTool::RijndaelEncrypt(data, key, error);
  if (!cipher) return false;
  engine::FileWorker::Shared().Wait();
  return engine::Files::WriteAtomic(FilePath(name), *cipher, error);
}

std::shared_ptr<const engine::FileWorker::Job> SaveFileLater(std::string_view name, std::string_view key,
                                                             std::string_view data, std::string* error) {
  auto cipher = SecretTool::RijndaelEncrypt(data, key, error);
  if (!cipher) return nullptr;
  return engine::FileWorker::Shared().Run(
      [path = FilePath(name), text = std::move(*cipher)](std::string* why) {
        return engine::Files::WriteAtomic(path, text, why);
      });
}

void DelFile(std::string_view name) {
  engine::FileWorker::Shared().Wait();
  std::error_code ec;
  std::filesystem::remove(FilePath(name), ec);
}

}  // namespace GameTool
