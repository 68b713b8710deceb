// The text of one ini file in memory: sections of keys, each holding a value.
// Reading is line by line, so a damaged line costs that line only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rafilon {

struct IniEntry {
    std::string section, key, value;
};

class IniDocument {
  public:
    IniDocument();
    ~IniDocument();
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // Adds the entries of BYTES. Lines end at CR or LF. A line that is not UTF-8,
    // holds a NUL or starts with a byte order mark (other than the file's own)
    // is skipped; so are a section name left open ("[abc") and the lines under
    // a section name that is damaged, up to the next section, so that no key
    // lands in a section it was not written in. False when anything was skipped.
    bool load(std::string_view bytes);
    // The value under SECTION and KEY when it is a finite number filling the
    // whole value, spaces around it allowed.
    std::optional<double> read_real(const std::string& section, const std::string& key) const;
    // Stores VALUE in its shortest exact form: 0.3 as "0.3", 1 as "1".
    void write_real(const std::string& section, const std::string& key, double value);
    // The whole document as ini text, or nothing when it cannot be laid out.
    std::optional<std::string> text() const;
    // The file BYTES with VALUES (formatted numbers) written in: every other line
    // stays as it was, damaged lines too, so that a write loses nothing that
    // another writer or a person put there.
    static std::string with_values(std::string_view bytes, const std::vector<IniEntry>& values);
    // THEIRS with the values that OURS holds and BASE did not (a key added or a
    // value changed) written in: a copy of BASE changed on two sides, joined.
    static std::string with_changes(std::string_view base, std::string_view ours,
                                    std::string_view theirs);
    // Every entry, sorted by section and key as the names compare (ASCII letters
    // in either case).
    std::vector<IniEntry> entries() const;

  private:
    struct Ini;
    std::unique_ptr<Ini> ini_;
};

}  // namespace rafilon
