/*
 * Wraps POSIX descriptors for whole and piecewise reads, for replacement through a temporary file,
 * and for exclusive locks, and runs queued work on a background thread. A replacement goes Open,
 * Append, Commit, and its target changes only at the rename inside Commit. The worker's queue,
 * running flag and owning process id are shared under one mutex, while a finished job is published
 * through its atomic flag. Below these, the storage and resource folders are worked out on first
 * use and cached in function-local statics.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error) {
  FileReader file;
  if (!file.Open(path, error)) return std::nullopt;
  // Read in one go into a text of the file's size, so a large file is never copied
  // or held twice on the way.
  std::string text(file.Size(), '\0');
  std::size_t got = 0;
  for (;;) {
    // A full buffer does not prove the end was reached, so it grows and reads again. For a 10-byte
    // file the first read gives got = 10, the buffer becomes 4106, the next read adds 0, and 10 <
    // 4106 ends the loop.
    if (got == text.size()) text.resize(got + std::max<std::size_t>(got, 4096));  // grown, or a /proc file
    std::optional<std::size_t> n = file.Read(text.data() + got, text.size() - got, error);
    if (!n) return std::nullopt;
    got += *n;
    if (got < text.size()) break;
  }
  text.resize(got);
  return text;
}

bool FileReader::Open(const std::string& path, std::string* error) {
  Close();
  path_ = path;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    // The message is built before Close, whose own system call could overwrite errno.
    if (error) *error = path + ": " + std::strerror(errno);
    Close();
    return false;
  }
  // Only a regular file's st_size is taken as a length; pipes and devices report 0.
  size_ = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  return true;
}

std::optional<std::size_t> FileReader::Read(char* buf, std::size_t n, std::string* error) {
  if (fd_ < 0) {
    if (error) *error = path_ + ": the file is not open";
    return std::nullopt;
  }
  std::size_t got = 0;
  // read may return less than asked before the end, so it repeats until n bytes are in or it
  // returns 0.
  while (got < n) {
    const ssize_t r = ::read(fd_, buf + got, n - got);
    if (r == 0) break;
    if (r < 0) {
      if (errno == EINTR) continue;
      if (error) *error = path_ + ": " + std::strerror(errno);
      return std::nullopt;
    }
    got += static_cast<std::size_t>(r);
  }
  return got;
}

void FileReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool Files::WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
  AtomicFileWriter file;
  // The first failing step stops the chain, and the writer's destructor then removes a temporary
  // file that is still open.
  return file.Open(path, error) && file.Append(data, error) && file.Commit(error);
}

namespace {

// A name part no other writer picks: the process, a counter within it and a random
// draw (against a process id reused after a crash).
std::string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  char buf[64];
  // The longest result, with a 20-character process id, is 40 characters, so 64 bytes always hold
  // it.
  std::snprintf(buf, sizeof buf, "%ld.%u.%08x", static_cast<long>(::getpid()), counter.fetch_add(1), salt ^ std::random_device{}());
  return buf;
}

void SyncFolder(const std::string& path) {
  // Makes the rename itself durable.
  std::string dir = fs::path(path).parent_path().string();
  // A bare file name has no parent part, so the current folder is synced instead.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

bool AtomicFileWriter::Fail(const char* what, std::string* error) {
  // Saved first, because the close and unlink in Abort may change errno before the message is
  // made.
  const int saved = errno;
  Abort();
  failure_ = path_ + ": " + what + ": " + std::strerror(saved);
  if (error) *error = failure_;
  return false;
}

bool AtomicFileWriter::NotOpen(std::string* error) const {
  if (error) *error = failure_.empty() ? path_ + ": the file is not open" : failure_;
  return false;
}

bool AtomicFileWriter::Open(const std::string& path, std::string* error) {
  Abort();
  path_ = path;
  failure_.clear();
  // Made new: an existing file or a symbolic link at the name is never written into.
  for (int attempt = 0; attempt < 16; ++attempt) {
    tmp_ = AtomicFileWriter::TemporaryPrefix(path) + UniqueSuffix();
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ >= 0) return true;
    if (errno != EEXIST) break;
  }
  if (error) *error = path_ + ": cannot create temporary file: " + std::strerror(errno);
  return false;
}

bool AtomicFileWriter::Append(std::string_view data, std::string* error) {
  if (fd_ < 0) return NotOpen(error);
  std::size_t done = 0;
  // write may accept only part of the data, so it resumes at done; empty data succeeds without a
  // write.
  while (done < data.size()) {
    ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("write failed", error);
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Commit(std::string* error) {
  if (fd_ < 0) return NotOpen(error);
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (::fsync(fd_) != 0) return Fail("sync failed", error);
  const int fd = fd_;
  // Cleared before close so that the descriptor is never closed twice. From here Abort does
  // nothing, which is why the failure paths below unlink the file themselves.
  fd_ = -1;
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(tmp_.c_str());
    if (error) *error = path_ + ": close failed: " + std::strerror(saved);
    return false;
  }
  if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp_.c_str());
    if (error) *error = path_ + ": rename failed: " + std::strerror(saved);
    return false;
  }
  SyncFolder(path_);
  return true;
}

void AtomicFileWriter::Abort() {
  // After a successful Commit the descriptor is already -1, so the destructor ends here and
  // touches no file.
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(tmp_.c_str());
}

FileWorker& FileWorker::Shared() {
  static FileWorker worker;
  return worker;
}

FileWorker::~FileWorker() { Wait(); }

std::shared_ptr<const FileWorker::Job> FileWorker::Run(Work work) {
  auto job = std::make_shared<Job>();
  std::lock_guard<std::mutex> lock(mutex_);
  if (owner_ != ::getpid() && !queue_.empty()) {
    // Forked from a process whose work was waiting: that work is the other process's
    // (its files, its temporary names), so it is neither done nor dropped here.
    new std::deque<std::pair<Work, std::shared_ptr<Job>>>(std::move(queue_));
    // A moved-from deque is valid but its contents are unspecified, so it is emptied explicitly.
    queue_.clear();
  }
  queue_.emplace_back(std::move(work), job);
  // A thread while there is work, gone when there is none; in a forked process the
  // thread of the one it came from is not there, so another is started.
  if (!running_ || owner_ != ::getpid()) {
    running_ = true;
    owner_ = ::getpid();
    std::thread([this] { Loop(); }).detach();
  }
  return job;
}

bool FileWorker::Wait(std::chrono::milliseconds most) {
  std::unique_lock<std::mutex> lock(mutex_);
  // A forked child inherits running_ as true without the thread behind it; comparing the owner
  // keeps it from waiting forever.
  auto idle = [this] { return !running_ || owner_ != ::getpid(); };
  // The maximum gets an untimed wait, since wait_for would add it to the current time and could
  // overflow.
  if (most == std::chrono::milliseconds::max()) {
    idle_.wait(lock, idle);
    return true;
  }
  return idle_.wait_for(lock, most, idle);
}

void FileWorker::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!queue_.empty()) {
    // Moved out of the queue so that the work runs unlocked and Run can add more meanwhile.
    auto [work, job] = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    std::string error;
    bool ok = false;
    try {
      ok = work(&error);
    } catch (const std::exception& e) {
      // An exception leaving a detached thread would end the process, so a standard one becomes
      // the job's failure text.
      error = e.what();
    }
    job->ok_ = ok;
    job->error_ = std::move(error);
    // Stored last with release order: a reader that sees Done() true through its acquire load also
    // sees ok_ and error_ complete.
    job->done_.store(true, std::memory_order_release);
    // Dropped here, so what the work held (a writer's temporary file) goes now.
    work = nullptr;
    lock.lock();
  }
  // The last touch of the worker: once the lock is let go, it may end.
  running_ = false;
  idle_.notify_all();
}

bool FileLock::Acquire(const std::string& path, std::string* error, bool* busy) {
  Release();
  if (busy) *busy = false;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
  }
  int rc = 0;
  do {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK, the one failure reported as busy.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int saved = errno;
    ::close(fd);
    if (busy) *busy = saved == EWOULDBLOCK;
    if (error) *error = path + (saved == EWOULDBLOCK ? std::string(": held by another process") : ": " + std::string(std::strerror(saved)));
    return false;
  }
  fd_ = fd;
  return true;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  // The error_code overload gives false instead of throwing; a directory also gives false.
  return fs::is_regular_file(path, ec);
}

namespace {

// An empty path becomes "./", "/a" becomes "/a/", and "/a/" stays as it is, so callers can append
// a name directly.
std::string WithSlash(std::string p) {
  if (p.empty()) p = ".";
  if (p.back() != '/') p += '/';
  return p;
}

std::string& RootSetting() {
  static std::string root;
  return root;
}

std::string& FolderSetting() {
  static std::string folder;
  return folder;
}

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace

std::string Storage::DefaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A variable that is set but empty counts as unset.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return WithSlash(base + "/tolmar");
}

std::string Storage::Root() {
  auto& root = RootSetting();
  if (root.empty()) root = DefaultRoot();
  std::error_code ec;
  // Repeated on each call, so a folder removed during the run is made again.
  fs::create_directories(root, ec);
  return root;
}

void Storage::SetRoot(std::string path) { RootSetting() = WithSlash(std::move(path)); }

std::string Resources::Folder() {
  auto& folder = FolderSetting();
  // Searched once and then kept, even when neither candidate exists; after that only SetFolder
  // changes it.
  if (folder.empty()) {
    std::string dir = ExecutableDir();
    std::error_code ec;
    if (fs::is_directory(dir + "/data", ec)) {
      folder = WithSlash(dir + "/data");
    } else if (fs::is_directory(dir + "/../share/tolmar/data", ec)) {
      folder = WithSlash(dir + "/../share/tolmar/data");
    } else {
      folder = WithSlash(dir + "/data");
    }
  }
  return folder;
}

void Resources::SetFolder(std::string path) { FolderSetting() = WithSlash(std::move(path)); }

namespace {
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" start reaches 2, the size, and the empty last
  // part is refused. For "a" start also becomes 2, past the size of 1, and the loop ends.
  while (start <= name.size()) {
    auto end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    auto part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

std::string Resources::PathOf(std::string_view name) { return Folder() + std::string(name); }

std::optional<std::string> Resources::Load(std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  std::string base = Folder() + std::string(name);
  for (const char* ext : {"", ".json", ".txt"}) {
    std::string path = base + ext;
    // The first existing candidate decides: with both flow.json and flow.txt present, "flow" loads
    // the .json, and if reading it fails the .txt is not tried.
    if (Files::Exists(path)) return Files::ReadAll(path);
  }
  return std::nullopt;
}

}  // namespace engine
