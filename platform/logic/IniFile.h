// INI file with the private-profile semantics of the settings file: one value read with a
// default, one key written in place or appended, everything else kept; section and key names
// without regard to case; values up to 2047 characters. Writes go to a temporary file that
// replaces the old one, so a failed write never leaves half a file.
#pragma once
#include <stdexcept>
#include <string>

class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
public:
    explicit TIniFile(std::string path);
    std::string ReadString(const std::string &section, const std::string &key, const std::string &def) const;
    // Throws EIniFileException("Unable to write to <file name>") when it cannot write.
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    const std::string &FileName() const { return FPath; }

private:
    std::string FPath;
};
