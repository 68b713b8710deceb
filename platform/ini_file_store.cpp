#include "platform/ini_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/ini_document.h"
#include "platform/real_text.h"

namespace rafilon {

namespace {

namespace fs = std::filesystem;

struct FileBytes {
    std::string bytes;
    bool whole;  // false when the file exists but could not be read whole
};

// Reads the file at PATH without ever blocking: a FIFO or a device is not
// opened, and the open file is checked again in case the name was replaced.
FileBytes read_file(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {{}, errno == ENOENT || errno == ENOTDIR};
    }
    const auto fits = [&status] {
        return S_ISREG(status.st_mode) &&
               static_cast<std::size_t>(status.st_size) <= IniFileStore::max_file_size;
    };
    if (!fits()) {
        return {{}, false};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {{}, errno == ENOENT};
    }
    FileBytes file{{}, ::fstat(fd, &status) == 0 && fits()};
    // Some files report no size (those under /proc), so the limit is also kept while reading.
    char buffer[4096];
    while (file.whole && file.bytes.size() <= IniFileStore::max_file_size) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            file.whole = n == 0;
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (file.bytes.size() > IniFileStore::max_file_size) {
        file.whole = false;
    }
    if (!file.whole) {
        file.bytes.clear();
    }
    return file;
}

// The file that PATH names, following symbolic links; nothing when they loop.
std::optional<std::string> link_target(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(path, ec)) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        // A relative target is read from the link's folder; an absolute one replaces it.
        path = (fs::path(path).parent_path() / target).string();
    }
    return std::nullopt;
}

// Temporary files are named as mkstemp names them: ".NAME." and six of these.
constexpr std::string_view temporary_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t temporary_letter_count = 6;

// Removes the temporary files that a write cut short (by a kill or a power cut)
// left in FOLDER; PREFIX is the folder's path with ".NAME.". Called only under
// the folder's lock, which every writer holds while its temporary file exists.
void remove_left_temporaries(const fs::path& folder, const std::string& prefix) {
    const std::string name_start = fs::path(prefix).filename().string();
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        const bool ours =
            name.size() == name_start.size() + temporary_letter_count &&
            name.compare(0, name_start.size(), name_start) == 0 &&
            name.find_first_not_of(temporary_letters, name_start.size()) == std::string::npos;
        std::error_code type_ec;
        if (ours && entry->symlink_status(type_ec).type() == fs::file_type::regular) {
            ::unlink(entry->path().c_str());
        }
    }
}

// Opens a new file PREFIX and six letters, readable and writable as the umask allows.
int create_temporary(const std::string& prefix, std::string& path) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, temporary_letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix;
        for (std::size_t i = 0; i < temporary_letter_count; ++i) {
            path += temporary_letters[letter(random)];
        }
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps the file at PATH, which could not be read whole, beside it under the
// first free name of PATH.damaged, PATH.damaged.2, ... before it is replaced.
bool keep_damaged(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    for (int n = 1; n < 100; ++n) {
        const std::string kept = path + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
        if (::lstat(kept.c_str(), &status) == 0) {
            continue;
        }
        // A hard link leaves the file in place until the new one replaces it; a
        // folder, or a file on a file system without hard links, is moved aside.
        return ::link(path.c_str(), kept.c_str()) == 0 || ::rename(path.c_str(), kept.c_str()) == 0;
    }
    errno = EEXIST;
    return false;
}

// Makes a rename inside FOLDER survive a power cut.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// An advisory lock on a folder, held by one writer at a time, in this process
// or any other, for as long as it lives. A writer that another one keeps
// waiting longer than two seconds gives up; a file system without locks lets
// every writer through.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int attempt = 0; fd_ >= 0 && attempt < 400; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
            errno = EWOULDBLOCK;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);  // releases the lock
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_;
};

// True when PATH lies inside FOLDER, both followed to where they really are.
bool inside(const std::string& path, const std::string& folder) {
    std::error_code ec;
    const fs::path real_folder = fs::canonical(folder, ec);
    const fs::path real_path = fs::canonical(path, ec);
    if (ec) {
        return false;
    }
    const auto [folder_end, unused] =
        std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end());
    return folder_end == real_folder.end();
}

std::string failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes VALUES into the file at PATH as it is at that moment, keeping every
// other line, under the lock of the file's folder, so that writers in other
// processes add their changes instead of undoing each other's. The new text
// goes to a temporary file in the same folder, flushed to the disk and renamed
// over the file, so the file is always either the old one or the new one. A
// symbolic link is written through to its target, whose mode is kept, when
// that is a regular file inside DATA_FOLDER; a new file gets the mode the
// umask allows. A file that cannot be read whole is kept beside it first. On
// any failure the old file stays, the temporary file is removed and the reason
// is returned.
std::optional<std::string> write_values(const std::string& path, const std::string& data_folder,
                                        const std::vector<IniEntry>& values) {
    const std::optional<std::string> target = link_target(path);
    if (!target) {
        return "too many symbolic links";
    }
    struct stat status {};
    const bool exists = ::lstat(target->c_str(), &status) == 0;
    if (*target != path && (!exists || !S_ISREG(status.st_mode) || !inside(*target, data_folder))) {
        return "the link does not lead to a regular file in the data folder";
    }
    const fs::path target_path(*target);
    const std::string folder = target_path.parent_path().string();
    const FolderLock lock(folder);
    if (!lock.held()) {
        return failure("cannot lock the folder");
    }
    const std::string prefix = folder + "/." + target_path.filename().string() + ".";
    remove_left_temporaries(folder, prefix);
    const FileBytes now = read_file(*target);
    const std::string text = IniDocument::with_values(now.bytes, values);

    std::string temp;
    const int fd = create_temporary(prefix, temp);
    if (fd < 0) {
        return failure("cannot make a temporary file");
    }
    std::optional<std::string> error;
    if ((exists && S_ISREG(status.st_mode) && ::fchmod(fd, status.st_mode & 07777) != 0) ||
        !write_all(fd, text) || ::fsync(fd) != 0) {
        error = failure("cannot write");
    }
    if (::close(fd) != 0 && !error) {
        error = failure("cannot write");
    }
    if (!error && !now.whole && !keep_damaged(*target)) {
        error = failure("cannot keep the damaged file");
    }
    if (!error && ::rename(temp.c_str(), target->c_str()) != 0) {
        error = failure("cannot replace the file");
    }
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    sync_folder(folder);
    return std::nullopt;
}

}  // namespace

IniFileStore::IniFileStore(std::string folder) : folder_(std::move(folder)) {}
IniFileStore::~IniFileStore() = default;

void IniFileStore::ini_open(const std::string& file) {
    if (ini_) {
        ini_close();
    }
    file_ = file;
    ini_ = std::make_unique<IniDocument>();
    changes_.clear();
    ini_->load(read_file(folder_ + "/" + file_).bytes);
}

double IniFileStore::ini_read_real(const std::string& section, const std::string& key,
                                   double fallback) {
    if (!ini_) {
        return fallback;
    }
    return ini_->read_real(section, key).value_or(fallback);
}

void IniFileStore::write_real(const std::string& section, const std::string& key, double value) {
    if (!ini_) {
        return;
    }
    ini_->write_real(section, key, value);
    changes_.push_back({section, key, format_real(value)});
}

void IniFileStore::ini_close() {
    if (ini_ && !changes_.empty()) {
        const std::string path = folder_ + "/" + file_;
        std::error_code ec;
        fs::create_directories(folder_, ec);
        const std::optional<std::string> error = write_values(path, folder_, changes_);
        if (error) {
            std::fprintf(stderr, "rafilon: cannot save %s: %s\n", path.c_str(), error->c_str());
        } else {
            saved();
        }
    }
    ini_.reset();
    changes_.clear();
}

}  // namespace rafilon
