/*
 * Reads and seeks a descriptor it owns, asking before each system call whether the track is still
 * wanted.
 */
#include "platform/decoding/track_source.h"

#include <unistd.h>

#include <cerrno>

namespace rafilon {

TrackSource::~TrackSource() {
    ::close(descriptor_);
}

ssize_t TrackSource::read(void* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        // Asked on every pass, so a long read stops between chunks; what this call had already
        // read is then given up for the error.
        if (!reads_.wanted()) {
            errno = ECANCELED;
            return -1;
        }
        const ssize_t n = ::read(descriptor_, static_cast<char*>(into) + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Bytes read before an error are still delivered as a short read.
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

off_t TrackSource::seek(off_t offset, int whence) {
    if (!reads_.wanted()) {
        errno = ECANCELED;
        return -1;
    }
    return ::lseek(descriptor_, offset, whence);
}

}  // namespace rafilon
