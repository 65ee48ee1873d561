// File helpers of the platform layer: whole-file reads, atomic replacement, and the
// two folders of the game (the storage root for saves, the resource folder for the
// shipped text resources and assets).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  // The whole file; none when it does not exist or cannot be read (error says which).
  static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
  // Writes a temporary file beside path, flushes it to disk and renames it over path,
  // so that a failure at any point leaves the old file as it was.
  static bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);
  static bool Exists(const std::string& path);
};

// A file read a piece at a time, so a large file need never be held whole.
class FileReader {
 public:
  FileReader() = default;
  ~FileReader() { Close(); }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool Open(const std::string& path, std::string* error = nullptr);
  // The file's size when it was opened.
  std::size_t Size() const { return size_; }
  // Fills buf with up to n bytes, fewer only at the end of the file: how many, or
  // none when reading failed (error says why).
  std::optional<std::size_t> Read(char* buf, std::size_t n, std::string* error = nullptr);
  void Close();

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

// WriteAtomic spread over several calls, so a large file can be written a piece per
// frame: Open makes the temporary file, Append adds a piece, Commit flushes it to disk
// and renames it over path. Commit waits on the disk (a loaded one can take a second):
// a game hands it to the FileWorker.
// The temporary file is path + ".tmp." and a name no other writer uses, made new
// (never an existing file, never through a symbolic link), so two writers of one path
// never write into each other's file: the last to commit wins whole.
// Until Commit succeeds the old file is untouched; a failure, Abort or destruction
// before Commit removes the temporary file. After a failure, Append and Commit fail
// with its reason.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Open(const std::string& path, std::string* error = nullptr);
  bool Append(std::string_view data, std::string* error = nullptr);
  bool Commit(std::string* error = nullptr);
  void Abort();
  bool IsOpen() const { return fd_ >= 0; }
  // The temporary file while open.
  const std::string& TemporaryPath() const { return tmp_; }

  // What temporary names of path start with (for sweeping those a killed writer left).
  static std::string TemporaryPrefix(const std::string& path) { return path + ".tmp."; }

 private:
  bool Fail(const char* what, std::string* error);
  bool NotOpen(std::string* error) const;

  std::string path_;
  std::string tmp_;
  std::string failure_;  // why the last write or sync failed
  int fd_ = -1;
};

// The file work that waits on the disk (syncs, renames, whole small files) done on one
// thread of its own, so a frame never waits for the disk: a routine hands work over and
// looks each frame whether it is done. The work is done in the order it is given, one
// piece at a time, so a later save of a file never overtakes an earlier one.
class FileWorker {
 public:
  // What one piece of work came to; Ok and Error once Done.
  class Job {
   public:
    bool Done() const { return done_.load(std::memory_order_acquire); }
    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

   private:
    friend class FileWorker;
    std::atomic<bool> done_{false};
    bool ok_ = false;
    std::string error_;
  };
  // The work: true when it succeeded, else false with error saying why.
  using Work = std::function<bool(std::string* error)>;

  // The process's worker: one queue for every file of the game.
  static FileWorker& Shared();

  FileWorker() = default;
  // Waits for all the work given.
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  std::shared_ptr<const Job> Run(Work work);
  // Waits until all the work given so far is done, or most has passed: true when it is.
  // Loops that step frames without a display's pace (tests, the headless run) wait here
  // a little per frame rather than spin while the disk works.
  bool Wait(std::chrono::milliseconds most = std::chrono::milliseconds::max());

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable idle_;  // all work done
  std::deque<std::pair<Work, std::shared_ptr<Job>>> queue_;
  bool running_ = false;  // a thread is at the queue
  int owner_ = 0;         // the process it runs in
};

// An exclusive advisory lock (flock) on a file, held until Release or destruction; it
// ends with the process, so a killed holder never leaves it taken.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock on path (made when missing) without waiting. False when another
  // holder has it (busy is then true) or the file cannot be opened; error says why.
  bool Acquire(const std::string& path, std::string* error = nullptr, bool* busy = nullptr);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Where saves live: the user's data folder ($XDG_DATA_HOME/tolmar/ or
// ~/.local/share/tolmar/) unless a run chooses another (--data-dir, tests).
class Storage {
 public:
  // Always ends in "/"; the folder is created when missing.
  static std::string Root();
  static void SetRoot(std::string path);
  static std::string DefaultRoot();
};

// Text resources shipped with the game, loaded by name ("Config/lang_info", "flow").
// The folder is data/ beside the executable unless a run chooses another (--resources).
class Resources {
 public:
  static std::string Folder();
  static void SetFolder(std::string path);
  // The resource's text; the name may omit the extension (.json, .txt are tried).
  // None when there is no such resource or the name leaves the resource folder.
  static std::optional<std::string> Load(std::string_view name);
  // The full path of an asset file under the folder (fonts, sounds, sprites).
  static std::string PathOf(std::string_view name);
};

}  // namespace engine
