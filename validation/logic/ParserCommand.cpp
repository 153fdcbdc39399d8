// Composition of the onsgmls command line and of validate.sh. A composed command reads like
//   '/opt/tw/Sp/bin/nsgmls' -s -c '/opt/tw/Sp/pubtext/html4.cat' -c '/opt/tw/Sp/pubtext/html4.dcl' -f '/opt/tw/errors.txt' "$1"
#include "validation/logic/ParserCommand.h"

#include "validation/logic/Charset.h"

ProfileFiles ProfileFilesOf(ValidationProfile profile)
{
    switch (profile) {
    case ValidationProfile::BySettings:
        return {};
    case ValidationProfile::Html20:
        return {"Sp/pubtext/html.soc", "Sp/pubtext/html.dcl"};
    case ValidationProfile::Html32:
        return {"Sp/pubtext/html32.soc", "Sp/pubtext/html32.dcl"};
    case ValidationProfile::Html401:
        return {"Sp/pubtext/html4.cat", "Sp/pubtext/html4.dcl"};
    case ValidationProfile::Xhtml10:
        return {"Sp/pubtext/xhtml.soc", "Sp/pubtext/xhtml1.dcl"};
    case ValidationProfile::Xhtml11:
        return {"Sp/pubtext/xhtml11.cat", ""};
    }
    return {};
}

std::string JoinInstallPath(const std::string &installDir, const std::string &relative)
{
    if (installDir.empty() || installDir.back() == '/')
        return installDir + relative;
    return installDir + "/" + relative;
}

std::string ShellQuote(const std::string &s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string BuildParserCommand(const std::string &nsgmls, const std::string &catalog,
                               const std::string &declaration, const std::string &errorsFile)
{
    std::string command = ShellQuote(nsgmls) + " -s -c " + ShellQuote(catalog);
    if (!declaration.empty())
        command += " -c " + ShellQuote(declaration);
    command += " -f " + ShellQuote(errorsFile) + " \"$1\"";
    return command;
}

std::string BatchFileText(const std::string &command, bool setCharset, const std::string &charsetText)
{
    std::string text = "#!/bin/sh\nexport SP_CHARSET_FIXED=YES\n";
    if (setCharset && !charsetText.empty() && charsetText != UnknownCharset())
        text += "export SP_ENCODING=" + ShellQuote(charsetText) + "\n";
    text += command + "\n";
    return text;
}

ParserOutcome ClassifyExit(int exitCode, bool crashed)
{
    if (crashed)
        return ParserOutcome::Failed;
    switch (exitCode) {
    case 0:
        return ParserOutcome::Clean;
    case 1:
        return ParserOutcome::FoundErrors;
    default:
        return ParserOutcome::Failed;
    }
}
