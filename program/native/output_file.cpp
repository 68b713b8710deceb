#include "program/native/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace rafilon {

namespace {

namespace fs = std::filesystem;

// A new file beside TARGET named for this process and a count, so that two
// runs writing one folder never share one; its descriptor and path, or -1.
int create_beside(const fs::path& target, std::string& temp) {
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = (target.parent_path() /
                ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                 std::to_string(count++) + ".part"))
                   .string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool write_output_file(const std::string& path,
                       const std::function<bool(const std::string& where)>& write) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return write(path);
    }
    ec.clear();
    // A link is followed, so that the file it leads to is replaced and the link stays.
    const fs::path target = fs::exists(status) ? fs::canonical(path, ec) : fs::path(path);
    if (ec) {
        return false;
    }
    std::string temp;
    const int fd = create_beside(target, temp);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    ::close(fd);
    bool done = write(temp);
    if (done) {
        // Flushed to the disk before it replaces anything.
        const int written = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        done = written >= 0 && ::fsync(written) == 0;
        if (written >= 0) {
            ::close(written);
        }
    }
    done = done && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!done) {
        ::unlink(temp.c_str());
    }
    return done;
}

}  // namespace rafilon
