#include "framework/GameToolFiles.h"

#include <filesystem>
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
  FileText result;
  const std::string path = FilePath(name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return result;  // Missing

  result.status = FileText::Status::Damaged;
  std::string read_error;
  auto text = engine::Files::ReadAll(path, &read_error);
  if (!text) {
    result.error = "cannot read " + path + ": " + read_error;
    return result;
  }
  std::string_view body = *text;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  std::string why;
  auto plain = SecretTool::RijndaelDecrypt(body, key, &why);
  if (!plain) {
    result.error = path + ": " + why;
    return result;
  }
  result.status = FileText::Status::Ok;
  result.text = std::move(*plain);
  return result;
}

bool SaveFile(std::string_view name, std::string_view key, std::string_view data, std::string* error) {
  // Encrypt first, so a failure here never touches the old file.
  auto cipher = SecretTool::RijndaelEncrypt(data, key, error);
  if (!cipher) return false;
  return engine::Files::WriteAtomic(FilePath(name), *cipher, error);
}

void DelFile(std::string_view name) {
  std::error_code ec;
  std::filesystem::remove(FilePath(name), ec);
}

}  // namespace GameTool
