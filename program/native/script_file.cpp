/*
 * Reads the script in one pass of raw reads, stops soon after the size bound is passed, and hands
 * the bytes to the parser only once they are known to be complete and small enough. The caller's
 * script is assigned on success alone, so a failure leaves it as it was.
 */
#include "program/native/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "program/exit_codes.h"

namespace rafilon {

int read_script_file(const std::string& path, TouchScript& script, std::string& error) {
    const auto cannot_read = [&](int number) {
        error = "cannot read the script file '" + path + "': " + std::strerror(number);
        return exit_code::failed;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return cannot_read(errno);
    }
    std::string bytes;
    char buffer[65536];
    int read_error = 0;
    // Goes on while the size equals the bound: a file of exactly 4194304 bytes gets one more read,
    // which returns 0, and passes.
    while (bytes.size() <= max_script_bytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Kept here because close may change errno.
            read_error = errno;  // a folder, too
        }
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (read_error != 0) {
        return cannot_read(read_error);
    }
    if (bytes.size() > max_script_bytes) {
        error = "the script file '" + path + "' is larger than " +
                std::to_string(max_script_bytes >> 20) + " MiB";
        return exit_code::bad_usage;
    }
    std::istringstream in(std::move(bytes));
    std::string fault;
    std::optional<TouchScript> parsed = parse_touch_script(in, fault);
    if (!parsed) {
        error = path + ": " + fault;
        return exit_code::bad_usage;
    }
    script = std::move(*parsed);
    return exit_code::ok;
}

}  // namespace rafilon
