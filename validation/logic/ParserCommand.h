// Everything about starting onsgmls in one place: the profiles' files, the command line, the
// shell script that sets its environment, and what its exit status means.
#pragma once
#include <string>

enum class ValidationProfile { BySettings, Html20, Html32, Html401, Xhtml10, Xhtml11 };

struct ProfileFiles {
    std::string Catalog;     // relative to InstallDir; empty for BySettings
    std::string Declaration; // empty when the profile has none
};

// The catalog and declaration of a fixed profile under InstallDir. BySettings has none of its
// own: it uses the catalog and declaration of the settings.
ProfileFiles ProfileFilesOf(ValidationProfile profile);

// InstallDir and a relative path with exactly one "/" between them.
std::string JoinInstallPath(const std::string &installDir, const std::string &relative);

// POSIX single quoting: 'it'\''s'; the empty string becomes ''.
std::string ShellQuote(const std::string &s);

// The parser command line; the inputs are already resolved (absolute paths of existing files,
// or empty when missing). The declaration's -c is left out when it is empty; a missing
// executable or catalog still keeps its place as ''. The document is the script's "$1".
std::string BuildParserCommand(const std::string &nsgmls, const std::string &catalog,
                               const std::string &declaration, const std::string &errorsFile);

// The text of validate.sh: shebang, SP_CHARSET_FIXED, SP_ENCODING when a charset is chosen
// (setCharset and a text neither empty nor "<Unknown charset>"), then the command. LF ends.
std::string BatchFileText(const std::string &command, bool setCharset, const std::string &charsetText);

// onsgmls exits with 0 when the document is valid and 1 when it reported errors (also for a
// document or catalog it could not open: those are reported in the errors file too).
enum class ParserOutcome { Clean, FoundErrors, Failed };
ParserOutcome ClassifyExit(int exitCode, bool crashed);
