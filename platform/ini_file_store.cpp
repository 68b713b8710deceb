#include "platform/ini_file_store.h"

#define SI_NO_CONVERSION  // the files are UTF-8 and read as bytes
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/types.h"
#include "platform/utf8.h"

namespace rafilon {

struct IniDocument : CSimpleIniA {};

namespace {

// True when BYTES are UTF-8 with no NUL, which no ini file of ours holds.
bool is_text(const std::string& bytes) {
    Text decoded;
    return bytes.find('\0') == std::string::npos && !decode_strict_utf8(bytes, decoded);
}

// The whole file, or nothing when it is not a readable text file.
std::string read_text_file(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.bad() || !is_text(bytes) ? std::string() : bytes;
}

// A finite number filling the whole value, spaces around it allowed.
bool parse_real(std::string_view text, double& number) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number);
}

// The shortest text that reads back as the same number: 0.3 stays "0.3", 1 is "1".
std::string format_real(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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

// Makes a rename inside FOLDER survive a power cut.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    changed_ = false;
    ini_->LoadData(read_text_file(folder_ + "/" + file_));
}

double IniFileStore::ini_read_real(const std::string& section, const std::string& key,
                                   double fallback) {
    if (!ini_) {
        return fallback;
    }
    const char* value = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
    double number = 0;
    return value != nullptr && parse_real(value, number) ? number : fallback;
}

void IniFileStore::write_real(const std::string& section, const std::string& key, double value) {
    if (!ini_) {
        return;
    }
    ini_->SetValue(section.c_str(), key.c_str(), format_real(value).c_str());
    changed_ = true;
}

void IniFileStore::ini_close() {
    if (ini_ && changed_) {
        save();
    }
    ini_.reset();
    changed_ = false;
}

// Writes the whole document to a temporary file in the same folder, flushes it
// to the disk and renames it over the file, so the file is always either the
// old one or the new one. On any failure the old file stays and the temporary
// file is removed.
void IniFileStore::save() const {
    std::string text;
    if (ini_->Save(text) != SI_OK) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string temp = folder_ + "/." + file_ + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return;
    }
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), (folder_ + "/" + file_).c_str()) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    sync_folder(folder_);
}

}  // namespace rafilon
