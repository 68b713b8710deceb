#include "platform/ini_file_store.h"

#define SI_NO_CONVERSION  // the files are UTF-8 and read as bytes
#include <SimpleIni.h>

#include <cstdlib>

namespace rafilon {

struct IniDocument : CSimpleIniA {};

IniFileStore::IniFileStore(std::string folder) : folder_(std::move(folder)) {}
IniFileStore::~IniFileStore() = default;

void IniFileStore::ini_open(const std::string& file) {
    file_ = file;
    ini_ = std::make_unique<IniDocument>();
    changed_ = false;
    ini_->LoadFile((folder_ + "/" + file_).c_str());
}

double IniFileStore::ini_read_real(const std::string& section, const std::string& key,
                                   double fallback) {
    if (!ini_) {
        return fallback;
    }
    const char* value = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
    if (value == nullptr) {
        return fallback;
    }
    char* end = nullptr;
    const double number = std::strtod(value, &end);
    return end == value ? fallback : number;
}

void IniFileStore::write_real(const std::string& section, const std::string& key, double value) {
    if (!ini_) {
        return;
    }
    ini_->SetDoubleValue(section.c_str(), key.c_str(), value);
    changed_ = true;
}

void IniFileStore::ini_close() {
    if (ini_ && changed_) {
        ini_->SaveFile((folder_ + "/" + file_).c_str());
    }
    ini_.reset();
    changed_ = false;
}

}  // namespace rafilon
