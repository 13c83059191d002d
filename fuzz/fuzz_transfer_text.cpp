// The texts handed to the transfer programs and the verdicts on what they answered. For any
// values that are not refused up front:
//   - the batch file is exactly its four commands, each value read back whole by sftp's
//     quoting rules and no line longer than sftp reads;
//   - the expect script, parsed by Tcl's own parser, is exactly its fixed commands, and every
//     value in it is a plain word (text and backslash escapes, nothing substituted) that reads
//     back as the value;
//   - the netrc entry is exactly its three lines, each value read back by curl's rules;
//   - an exit status of 0 is a success whatever the output says, any other a failure, and no
//     verdict shows the password.
#include "FtpUpload.h"
#include "FuzzCheck.h"
#include "SftpCommands.h"

#include <QDir>
#include <QFileInfo>

#include <fuzzer/FuzzedDataProvider.h>
#include <tcl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

QString text(FuzzedDataProvider& input, std::size_t maxBytes) {
    const std::string bytes = input.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The words of one batch line as sftp splits it: blanks separate words, double quotes group,
// and inside them a backslash takes the next character as it is.
QStringList batchWords(const QString& line) {
    QStringList words;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line.at(i) == u' ') {
            ++i;
            continue;
        }
        QString word;
        if (line.at(i) == u'"') {
            for (++i; i < line.size() && line.at(i) != u'"'; ++i) {
                if (line.at(i) == u'\\' && i + 1 < line.size())
                    ++i;
                word += line.at(i);
            }
            FUZZ_CHECK(i < line.size()); // the closing quote
            ++i;
            FUZZ_CHECK(i == line.size() || line.at(i) == u' ');
        } else {
            for (; i < line.size() && line.at(i) != u' '; ++i)
                word += line.at(i);
        }
        words.append(word);
    }
    return words;
}

void checkBatchFile(const QString& localPath, const UploadSettings& settings,
                    const QString& remoteName) {
    const QString partial = QStringLiteral("pellidor-00000000-0000-0000-0000-000000000000.part");
    const QStringList lines =
        SftpCommands::batchFileText(localPath, settings.remotePath, remoteName, partial)
            .split(u'\n');
    FUZZ_CHECK(lines.size() == 5);
    for (const QString& line : lines)
        FUZZ_CHECK(line.toUtf8().size() <= SftpCommands::longestBatchLine);
    const QStringList cd = batchWords(lines[0]);
    FUZZ_CHECK(cd.value(0) == u"cd");
    FUZZ_CHECK(settings.remotePath.isEmpty() ? cd.size() == 1
                                             : cd.size() == 2 && cd[1] == settings.remotePath);
    const QStringList lcd = batchWords(lines[1]);
    FUZZ_CHECK(lcd.size() == 2 && lcd[0] == u"lcd");
    const QStringList put = batchWords(lines[2]);
    FUZZ_CHECK(put.size() == 3 && put[0] == u"put" && put[1].startsWith(u"./"));
    // The local name is a name, never "." or ".." or empty, and holds no "/".
    const QString localName = put[1].mid(2);
    FUZZ_CHECK(!localName.isEmpty() && localName != u"." && localName != u".." &&
               !localName.contains(u'/'));
    FUZZ_CHECK(put[2] == partial);
    FUZZ_CHECK(QDir::cleanPath(lcd[1] + u'/' + localName) ==
               QDir::cleanPath(QFileInfo(localPath).absoluteFilePath()));
    const QStringList rename = batchWords(lines[3]);
    FUZZ_CHECK(rename.size() == 3 && rename[0] == u"rename" && rename[1] == partial &&
               rename[2] == remoteName);
    FUZZ_CHECK(lines[4] == u"bye");
}

// One parsed Tcl command, freed with the parse.
struct TclCommand {
    Tcl_Parse parse;
    bool ok;
    TclCommand(const char* start, int size) {
        ok = Tcl_ParseCommand(nullptr, start, size, 0, &parse) == TCL_OK;
    }
    ~TclCommand() {
        if (ok)
            Tcl_FreeParse(&parse);
    }
    TclCommand(const TclCommand&) = delete;
    TclCommand& operator=(const TclCommand&) = delete;
};

// A word as Tcl reads it when it holds nothing but text and backslash escapes; nothing when
// anything in it would be substituted (a variable, a command).
std::optional<std::string> plainWord(const Tcl_Token* word) {
    if (word->type != TCL_TOKEN_SIMPLE_WORD && word->type != TCL_TOKEN_WORD)
        return std::nullopt;
    std::string value;
    for (int i = 1; i <= word->numComponents; ++i) {
        const Tcl_Token& part = word[i];
        if (part.type == TCL_TOKEN_TEXT) {
            value.append(part.start, std::size_t(part.size));
        } else if (part.type == TCL_TOKEN_BS) {
            char decoded[TCL_UTF_MAX + 1];
            const int length = Tcl_UtfBackslash(part.start, nullptr, decoded);
            value.append(decoded, std::size_t(length));
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// The commands of a script, each as its plain words; a word that is not plain is "\x01".
std::vector<std::vector<std::string>> commands(const std::string& script) {
    std::vector<std::vector<std::string>> result;
    const char* next = script.data();
    const char* const end = script.data() + script.size();
    while (next < end) {
        TclCommand command(next, int(end - next));
        FUZZ_CHECK(command.ok);
        const Tcl_Parse& parse = command.parse;
        next = parse.commandStart + parse.commandSize;
        if (parse.numWords == 0)
            continue;
        std::vector<std::string> words;
        const Tcl_Token* token = parse.tokenPtr;
        for (int w = 0; w < parse.numWords; ++w) {
            words.push_back(plainWord(token).value_or("\x01"));
            token += token->numComponents + 1;
        }
        result.push_back(std::move(words));
    }
    return result;
}

std::vector<std::string> listElements(const std::string& list) {
    int count = 0;
    const char** elements = nullptr;
    FUZZ_CHECK(Tcl_SplitList(nullptr, list.c_str(), &count, &elements) == TCL_OK);
    std::vector<std::string> result(elements, elements + count);
    Tcl_Free(reinterpret_cast<char*>(elements));
    return result;
}

// Tcl keeps a NUL as the two bytes C0 80, as it does when it reads the script from its file.
std::string asTclText(const QString& value) {
    std::string bytes;
    for (const char c : value.toUtf8()) {
        if (c == '\0')
            bytes += "\xC0\x80";
        else
            bytes += c;
    }
    return bytes;
}

void checkExpectScript(const UploadSettings& settings, const QString& password) {
    const QString batchPath = QStringLiteral("/run/user/0/pellidor/batch_1.txt");
    const std::string script =
        asTclText(SftpCommands::expectScriptText(batchPath, settings, password, {}));
    const auto top = commands(script);
    FUZZ_CHECK(top.size() == 5);
    FUZZ_CHECK(top[0].size() == 3 && top[0][0] == "set" && top[0][1] == "timeout");
    const std::vector<std::string>& spawn = top[1];
    FUZZ_CHECK(spawn.size() == 10 && spawn[0] == "spawn" && spawn[1] == "sftp");
    for (const std::string& word : spawn)
        FUZZ_CHECK(word != "\x01");
    FUZZ_CHECK(spawn[3] == "-b" && spawn[4] == asTclText(batchPath));
    FUZZ_CHECK(spawn[5] == "-oPort=" + std::to_string(settings.port));
    FUZZ_CHECK(spawn[9] == asTclText(settings.username + u'@' + settings.hostname));
    FUZZ_CHECK(top[2].size() == 2 && top[2][0] == "expect");
    FUZZ_CHECK(top[3] == (std::vector<std::string>{"catch", "wait", "result"}));
    FUZZ_CHECK(top[4].size() == 2 && top[4][0] == "exit");

    // The patterns and actions of the expect block, in their fixed order.
    const std::vector<std::string> block = listElements(top[2][1]);
    FUZZ_CHECK(block.size() == 11);
    const std::vector<std::string> patterns{block[0], block[2], block[4],
                                            block[6], block[8], block[10]};
    FUZZ_CHECK(patterns == (std::vector<std::string>{"timeout", "sftp> ", "password:", "Password:",
                                                     "Permission denied", "eof"}));
    for (const std::size_t action : {5, 7}) {
        const auto body = commands(block[action]);
        FUZZ_CHECK(body.size() == 2);
        FUZZ_CHECK(body[0].size() == 3 && body[0][0] == "send" && body[0][1] == "--");
        FUZZ_CHECK(body[0][2] == asTclText(password) + "\r");
        FUZZ_CHECK(body[1] == std::vector<std::string>{"exp_continue"});
    }
}

// A netrc value as curl reads it: in double quotes, a backslash takes the next character.
QString netrcValue(const QByteArray& line, const QByteArray& keyword) {
    FUZZ_CHECK(line.startsWith(keyword + " \"") && line.endsWith('"'));
    QByteArray value;
    const QByteArray quoted = line.mid(keyword.size() + 2).chopped(1);
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted.at(i) == '\\' && i + 1 < quoted.size())
            ++i;
        else
            FUZZ_CHECK(quoted.at(i) != '"');
        value += quoted.at(i);
    }
    return QString::fromUtf8(value);
}

void checkNetrc(const QString& host, const QString& username, const QString& password) {
    const QList<QByteArray> lines = FtpUpload::netrcContents(host, username, password).split('\n');
    FUZZ_CHECK(lines.size() == 3);
    FUZZ_CHECK(netrcValue(lines[0], "machine") == host);
    FUZZ_CHECK(netrcValue(lines[1], "login") == username);
    FUZZ_CHECK(netrcValue(lines[2], "password") == password);
}

void checkVerdictHidesPassword(const std::optional<UploadError>& verdict, const QString& password) {
    if (!verdict)
        return;
    FUZZ_CHECK(!verdict->text().contains(password));
    FUZZ_CHECK(!verdict->errorDescription().contains(password));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Tcl_FindExecutable(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    UploadSettings settings;
    settings.hostname = text(input, 64);
    settings.username = text(input, 64);
    settings.remotePath = text(input, 128);
    settings.port = input.ConsumeIntegral<std::int64_t>();
    // The invisible separator at the end makes the password a text no fixed message holds.
    const QString password = text(input, 64) + QChar(0x2063);
    const QString localPath = QStringLiteral("/") + text(input, 128);
    const QString remoteName = text(input, 128);
    const int exitStatus = input.ConsumeIntegral<int>();
    // Outputs with the password in among the fuzzed text, as a verbose program might echo it.
    QString output, errors;
    while (input.remaining_bytes() > 0) {
        (input.ConsumeBool() ? output : errors) += text(input, 64);
        if (input.ConsumeBool())
            (input.ConsumeBool() ? output : errors) += password;
    }

    if (!SftpCommands::refusal(localPath, settings, remoteName)) {
        checkBatchFile(localPath, settings, remoteName);
        checkExpectScript(settings, password);
    }
    const QString host = FtpUpload::cleanHost(settings.hostname);
    if (!FtpUpload::refusal(host, settings.username, password)) {
        checkNetrc(host, settings.username, password);
        const auto curl = FtpUpload::judgeCurlResult(output, errors, exitStatus, host, password);
        FUZZ_CHECK(curl.has_value() == (exitStatus != 0));
        // A password that short is never searched for: curl never echoes it but in the PASS
        // line, which is always left out, and searching would cut ordinary words apart.
        if (!host.contains(password) && password.size() >= FtpUpload::shortestSearchedPassword)
            checkVerdictHidesPassword(curl, password);
    }
    FUZZ_CHECK(SftpCommands::judgeKeyAttempt(errors, exitStatus).has_value() == (exitStatus != 0));
    FUZZ_CHECK(SftpCommands::judgePasswordAttempt(output, errors, exitStatus).has_value() ==
               (exitStatus != 0));
    return 0;
}
