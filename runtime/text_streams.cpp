#include "text_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "internal/seams.h"
#include "io_error.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// True (with errno set) when the test seam makes this call of `step` fail.
bool Injected(FileStep step) {
  FileFault& fault = seams::PendingFileFault();
  if (fault.step != step || --fault.nth > 0) return false;
  errno = fault.error;
  fault = {};
  return true;
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool IsFolder(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes a new folder entry (or a renamed file) last a crash as well. Some file
// systems cannot sync a folder; the entry is then as safe as they make it.
void SyncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// mkdir -p, each new folder private to the user.
bool MakeFolders(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (errno != ENOENT) return false;
  const fs::path parent = folder.parent_path();
  if (parent.empty() || parent == folder || !MakeFolders(parent)) return false;
  if (::mkdir(folder.c_str(), 0700) != 0) return errno == EEXIST && IsFolder(folder);
  SyncFolder(parent);
  return true;
}

std::string TempPrefix(const fs::path& file) { return "." + file.filename().string() + ".saving-"; }

// A temporary file younger than this may be another copy's save in flight
// (a person started the program twice); no save takes nearly this long.
constexpr auto kStaleAfter = std::chrono::minutes(1);

bool IsOurTempName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// A save killed between writing and renaming leaves its temporary file. Only
// such names, only plain files and only stale ones are removed: anything else
// in the folder is the user's, whatever its name.
void RemoveLeftovers(const fs::path& folder, const fs::path& file) {
  const std::string prefix = TempPrefix(file);
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsOurTempName(it->path().filename().string(), prefix)) continue;
    std::error_code ec2;
    if (!it->is_regular_file(ec2) || it->is_symlink(ec2)) continue;
    const auto written = fs::last_write_time(it->path(), ec2);
    if (!ec2 && now - written > kStaleAfter) ::unlink(it->path().c_str());
  }
}

// Opens the regular file at `path` to read it: a descriptor, or -1. With -1,
// `error` is 0 when there is no file to read (nothing there, a dangling link,
// a folder, a FIFO, a device) and the errno of a file that may be there but
// cannot be read. Looked at before opening, so that no device is ever opened,
// and again after, in case the path changed in between. O_NONBLOCK: a FIFO
// put there after the first look opens at once instead of waiting for a writer.
int OpenToRead(const fs::path& path, int& error) {
  error = 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) error = errno;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) return -1;
  const int fd =
      Injected(FileStep::Read) ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// As many links as Linux follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

// The file a save of `file` replaces: the end of its chain of symbolic links,
// so that the links stay (a dotfile manager keeps settings as a link into the
// user's own folder), or `file` itself when it is no link or its chain ends
// in something other than a file or nothing. Nullopt for a loop of links.
std::optional<fs::path> SaveTarget(const fs::path& file) {
  fs::path at = file;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) return at;  // a dangling link's target is made
    if (!S_ISLNK(st.st_mode)) return S_ISREG(st.st_mode) ? at : file;
    std::error_code ec;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) return at;
    at = at.parent_path() / next;  // an absolute `next` stands alone
  }
  return std::nullopt;
}

bool WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t done = Injected(FileStep::Write) ? -1 : ::write(fd, p, n);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) {  // no progress and no error: no room left
      errno = ENOSPC;
      return false;
    }
    p += done;
    n -= static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace


// The temporary file until it is renamed over the target; removed whenever
// the save does not get that far.
struct TextOutputStream::Impl {
  enum class State { Open, Done, Failed };

  fs::path target, temp;
  int fd = -1;
  State state = State::Open;

  ~Impl() { Discard(); }

  void Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (state != State::Done && !temp.empty()) ::unlink(temp.c_str());
    temp.clear();
  }

  [[noreturn]] void Fail(const char* step) {
    const int error = errno;
    state = State::Failed;
    Discard();
    throw IOException(target.string() + ": " + step + ": " + std::strerror(error));
  }

  // A 0444 file saved by root stays 0444.
  bool KeepMode() {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
    return !Injected(FileStep::Mode) && ::fchmod(fd, old.st_mode & 07777) == 0;
  }

  void Commit() {
    if (!KeepMode()) Fail("keeping the permissions");
    if (Injected(FileStep::Sync) || ::fsync(fd) != 0) Fail("flushing to disk");
    const int closing = fd;
    fd = -1;
    if ((Injected(FileStep::Close) || ::close(closing) != 0) && errno != EINTR) Fail("closing");
    if (Injected(FileStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) Fail("renaming");
    state = State::Done;
    temp.clear();
    SyncFolder(target.parent_path());
  }
};

Ref<TextOutputStream> TextOutputStream::Create(const fs::path& file) {
  const std::optional<fs::path> target = SaveTarget(file);
  if (!target) return nullptr;
  // A file there that cannot be read is never replaced: what it holds is unknown.
  int unreadable = 0;
  TextInputStream::Open(*target, &unreadable);
  if (unreadable != 0) return nullptr;
  const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
  if (!MakeFolders(folder) || IsFolder(*target)) return nullptr;
  RemoveLeftovers(folder, *target);
  auto impl = std::make_unique<Impl>();
  impl->target = *target;
  // mkostemp opens with O_EXCL and mode 0600: a settings file is the user's
  // own, and it lies in a private folder anyway.
  std::string temp = (folder / (TempPrefix(*target) + "XXXXXX")).string();
  impl->fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (impl->fd < 0) return nullptr;
  impl->temp = temp;
  return std::make_shared<TextOutputStream>(std::move(impl));
}

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::WriteLine(const std::string& text) {
  if (impl_->state != Impl::State::Open) throw IOException("write to a closed stream");
  const std::string line = text + "\n";
  if (!WriteAll(impl_->fd, line.data(), line.size())) impl_->Fail("writing");
}

void TextOutputStream::Close() {
  switch (impl_->state) {
    case Impl::State::Done: return;
    case Impl::State::Failed: throw IOException(impl_->target.string() + ": an earlier write failed");
    case Impl::State::Open: impl_->Commit();
  }
}

Ref<TextInputStream> TextInputStream::Open(const fs::path& file, int* error) {
  int why = 0;
  Descriptor fd(OpenToRead(file, why));
  if (error) *error = why;
  if (fd.get() < 0) return nullptr;
  std::string bytes(kReadLimit, '\0');
  std::size_t got = 0;
  while (got < kReadLimit) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, kReadLimit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = errno;
      return nullptr;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return std::make_shared<TextInputStream>(std::move(bytes));
}

std::string TextInputStream::ReadLine() {
  std::string line;
  while (pos_ < bytes_.size()) {
    const char c = bytes_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
      break;
    }
    line += c;
  }
  return line;
}

}  // namespace rt
