/*
 * Creates the folder with mkdtemp and deletes it again in the destructor.
 */
#include "testing/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  auto base = std::filesystem::temp_directory_path() / "tolmar-test-XXXXXX";
  std::string tmpl = base.string();
  // mkdtemp writes the final name into its argument, so the template must be a writable string.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal in ec instead of throwing from the
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
