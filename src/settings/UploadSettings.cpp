#include "UploadSettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <QVariant>

#include <array>
#include <cmath>
#include <utility>

namespace {

template <typename Enum> struct RawValues;

template <> struct RawValues<UploadSettings::ServerType> {
    using E = UploadSettings::ServerType;
    static constexpr std::array cases{E::ftp, E::ftps, E::sftp};
    static QString of(E value) {
        switch (value) {
        case E::ftp:
            return QStringLiteral("FTP");
        case E::ftps:
            return QStringLiteral("FTPS (FTP with TLS)");
        case E::sftp:
            return QStringLiteral("SFTP");
        }
        return {};
    }
};

template <> struct RawValues<UploadSettings::TLSVersion> {
    using E = UploadSettings::TLSVersion;
    static constexpr std::array cases{E::v1_0, E::v1_1, E::v1_2, E::v1_3, E::automatic};
    static QString of(E value) {
        switch (value) {
        case E::v1_0:
            return QStringLiteral("TLS 1.0");
        case E::v1_1:
            return QStringLiteral("TLS 1.1");
        case E::v1_2:
            return QStringLiteral("TLS 1.2");
        case E::v1_3:
            return QStringLiteral("TLS 1.3");
        case E::automatic:
            return QStringLiteral("Auto");
        }
        return {};
    }
};

template <> struct RawValues<UploadSettings::FilenameStyle> {
    using E = UploadSettings::FilenameStyle;
    static constexpr std::array cases{E::original, E::random, E::timestamp};
    static QString of(E value) {
        switch (value) {
        case E::original:
            return QStringLiteral("Keep Original Name");
        case E::random:
            return QStringLiteral("Random String");
        case E::timestamp:
            return QStringLiteral("Timestamp");
        }
        return {};
    }
};

template <> struct RawValues<UploadSettings::KeyModifier> {
    using E = UploadSettings::KeyModifier;
    static constexpr std::array cases{E::command, E::shift, E::option, E::control};
    static QString of(E value) {
        switch (value) {
        case E::command:
            return QStringLiteral("\u2318");
        case E::shift:
            return QStringLiteral("\u21E7");
        case E::option:
            return QStringLiteral("\u2325");
        case E::control:
            return QStringLiteral("\u2303");
        }
        return {};
    }
};

} // namespace

QString rawValue(UploadSettings::ServerType value) {
    return RawValues<UploadSettings::ServerType>::of(value);
}
QString rawValue(UploadSettings::TLSVersion value) {
    return RawValues<UploadSettings::TLSVersion>::of(value);
}
QString rawValue(UploadSettings::FilenameStyle value) {
    return RawValues<UploadSettings::FilenameStyle>::of(value);
}
QString rawValue(UploadSettings::KeyModifier value) {
    return RawValues<UploadSettings::KeyModifier>::of(value);
}

template <typename Enum> std::optional<Enum> fromRawValue(QStringView raw) {
    for (const Enum value : RawValues<Enum>::cases) {
        if (RawValues<Enum>::of(value) == raw)
            return value;
    }
    return std::nullopt;
}

template <typename Enum> QList<Enum> allCases() {
    return QList<Enum>(RawValues<Enum>::cases.begin(), RawValues<Enum>::cases.end());
}

template std::optional<UploadSettings::ServerType> fromRawValue(QStringView);
template std::optional<UploadSettings::TLSVersion> fromRawValue(QStringView);
template std::optional<UploadSettings::FilenameStyle> fromRawValue(QStringView);
template std::optional<UploadSettings::KeyModifier> fromRawValue(QStringView);
template QList<UploadSettings::ServerType> allCases();
template QList<UploadSettings::TLSVersion> allCases();
template QList<UploadSettings::FilenameStyle> allCases();
template QList<UploadSettings::KeyModifier> allCases();

QString UploadSettings::KeyboardShortcut::displayString() const {
    QString text;
    for (const KeyModifier modifier : modifiers)
        text += rawValue(modifier);
    // QString::toUpper follows the full Unicode case mapping ("ß" becomes "SS").
    return text + key.toUpper();
}

bool UploadSettings::isValid(bool hasStoredPassword) const {
    return !hostname.isEmpty() && !username.isEmpty() && hasStoredPassword &&
           !publicURLBase.isEmpty();
}

// Writing --------------------------------------------------------------------------------

namespace {

// A JSON string: quotes, backslashes, "/" and control characters escaped, everything else as
// plain UTF-8.
void appendString(QByteArray& out, const QString& text) {
    out += '"';
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '/':
            out += "\\/";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20) {
                out += "\\u00";
                out +=
                    QByteArray::number(static_cast<unsigned char>(byte), 16).rightJustified(2, '0');
            } else {
                out += byte;
            }
        }
    }
    out += '"';
}

// Members in field order, separated by commas, no white space.
class ObjectWriter {
public:
    explicit ObjectWriter(QByteArray& out)
        : m_out(out) {
        m_out += '{';
    }
    ~ObjectWriter() { m_out += '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    QByteArray& member(const char* name) {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
        return m_out;
    }
    void string(const char* name, const QString& value) { appendString(member(name), value); }
    void integer(const char* name, std::int64_t value) {
        member(name) += QByteArray::number(static_cast<qlonglong>(value));
    }
    void boolean(const char* name, bool value) { member(name) += value ? "true" : "false"; }

private:
    QByteArray& m_out;
    bool m_first = true;
};

} // namespace

QByteArray UploadSettings::toJson() const {
    QByteArray out;
    {
        ObjectWriter record(out);
        record.string("serverType", rawValue(serverType));
        record.string("hostname", hostname);
        record.integer("port", port);
        record.string("username", username);
        record.string("remotePath", remotePath);
        record.string("publicURLBase", publicURLBase);
        record.boolean("usePassiveMode", usePassiveMode);
        record.boolean("allowInsecureCertificates", allowInsecureCertificates);
        record.string("tlsVersion", rawValue(tlsVersion));
        record.string("filenameStyle", rawValue(filenameStyle));
        record.boolean("addDateToFilename", addDateToFilename);
        {
            const RandomFilenameConfig& config = randomFilenameConfig;
            ObjectWriter random(record.member("randomFilenameConfig"));
            random.integer("length", config.length);
            random.boolean("useLowercase", config.useLowercase);
            random.boolean("useUppercase", config.useUppercase);
            random.boolean("useNumbers", config.useNumbers);
            random.boolean("useSymbols", config.useSymbols);
            random.string("customSymbols", config.customSymbols);
        }
        {
            ObjectWriter shortcut(record.member("uploadClipboardShortcut"));
            shortcut.string("key", uploadClipboardShortcut.key);
            QByteArray& list = shortcut.member("modifiers");
            list += '[';
            for (qsizetype i = 0; i < uploadClipboardShortcut.modifiers.size(); ++i) {
                if (i > 0)
                    list += ',';
                appendString(list, rawValue(uploadClipboardShortcut.modifiers.at(i)));
            }
            list += ']';
        }
    }
    return out;
}

// Reading --------------------------------------------------------------------------------

namespace {

// The JSON reader turns a number that has a fraction or an exponent, or does not fit in 64
// bits, into a double and then keeps integral doubles as integers, so its value can differ
// from the text (-9223372036854775809 reads as -9223372036854775808). The integer members
// are therefore taken from their text, found by this scan of an already valid document.
using NumberTexts = QHash<QString, QByteArray>;

NumberTexts numberTexts(const QByteArray& json) {
    struct Frame {
        bool isObject;
        QString key;
    };
    QList<Frame> stack;
    NumberTexts texts;
    bool expectKey = false;
    const qsizetype size = json.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = json.at(i);
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < size && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            if (expectKey && !stack.isEmpty() && stack.last().isObject) {
                // Decoded by the JSON reader itself, escapes included.
                const QByteArray token = json.mid(start, i - start + 1);
                stack.last().key =
                    QJsonDocument::fromJson("[" + token + "]").array().at(0).toString();
                expectKey = false;
            }
        } else if (c == '{' || c == '[') {
            stack.append({c == '{', QString()});
            expectKey = c == '{';
        } else if (c == '}' || c == ']') {
            if (!stack.isEmpty())
                stack.removeLast();
            expectKey = false;
        } else if (c == ',') {
            expectKey = !stack.isEmpty() && stack.last().isObject;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = i;
            while (i + 1 < size && QByteArrayView("+-.eE0123456789").contains(json.at(i + 1)))
                ++i;
            QStringList path;
            bool inObjects = true;
            for (const Frame& frame : stack) {
                inObjects = inObjects && frame.isObject;
                path.append(frame.key);
            }
            if (inObjects)
                texts.insert(path.join(u'.'), json.mid(start, i - start + 1));
        }
    }
    return texts;
}

// The exact integer a JSON number text stands for, when it is one and fits in 64 bits
// ("22", "22.0" and "2.2e1" are 22; "22.5" is none).
std::optional<std::int64_t> exactInteger(const QByteArray& text) {
    const bool negative = text.startsWith('-');
    const QByteArray body = negative ? text.mid(1) : text;
    const qsizetype exponentAt = std::max(body.indexOf('e'), body.indexOf('E'));
    const QByteArray mantissa = exponentAt < 0 ? body : body.left(exponentAt);
    bool ok = true;
    const qlonglong exponent = exponentAt < 0 ? 0 : body.mid(exponentAt + 1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const qsizetype dot = mantissa.indexOf('.');
    QByteArray digits = dot < 0 ? mantissa : mantissa.left(dot) + mantissa.mid(dot + 1);
    qlonglong scale = exponent - (dot < 0 ? 0 : mantissa.size() - dot - 1);
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    // Trailing zeros of a fraction carry no value; any other fraction digit makes it no integer.
    while (scale < 0 && digits.endsWith('0') && digits.size() > 1) {
        digits.chop(1);
        ++scale;
    }
    if (digits == "0")
        return 0;
    if (scale < 0 || scale > 19)
        return std::nullopt;
    digits.append(QByteArray(scale, '0'));
    if (negative)
        digits.prepend('-');
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Reads the members of one object; the first violation is kept and later reads are no-ops.
class ObjectReader {
public:
    ObjectReader(const QJsonObject& object, QString path, const NumberTexts& numbers,
                 QString* error)
        : m_object(object)
        , m_path(std::move(path))
        , m_numbers(numbers)
        , m_error(error) {}

    bool ok() const { return m_ok; }

    QString string(const char* name) {
        const QJsonValue value = get(name);
        if (!m_ok)
            return {};
        if (!value.isString())
            return fail(name, "is not a string"), QString();
        return value.toString();
    }

    bool boolean(const char* name) {
        const QJsonValue value = get(name);
        if (!m_ok)
            return false;
        if (!value.isBool())
            return fail(name, "is not true or false"), false;
        return value.toBool();
    }

    // An integer that fits in 64 bits exactly, read from the member's text.
    std::int64_t integer(const char* name) {
        const QJsonValue value = get(name);
        if (!m_ok)
            return 0;
        const std::optional<std::int64_t> number =
            value.isDouble() ? exactInteger(m_numbers.value(memberPath(name))) : std::nullopt;
        if (!number)
            return fail(name, "is not an integer that fits in 64 bits"), 0;
        return *number;
    }

    QJsonObject object(const char* name) {
        const QJsonValue value = get(name);
        if (!m_ok)
            return {};
        if (!value.isObject())
            return fail(name, "is not an object"), QJsonObject();
        return value.toObject();
    }

    QJsonArray array(const char* name) {
        const QJsonValue value = get(name);
        if (!m_ok)
            return {};
        if (!value.isArray())
            return fail(name, "is not an array"), QJsonArray();
        return value.toArray();
    }

    template <typename Enum> Enum enumeration(const char* name) {
        const QString text = string(name);
        if (!m_ok)
            return Enum{};
        const std::optional<Enum> value = fromRawValue<Enum>(text);
        if (!value)
            return fail(name, "has an unknown value"), Enum{};
        return *value;
    }

    QString memberPath(const char* name) const {
        return m_path.isEmpty() ? QString::fromLatin1(name)
                                : m_path + u'.' + QString::fromLatin1(name);
    }

    void fail(const char* name, const char* what) {
        if (!m_ok)
            return;
        m_ok = false;
        if (m_error)
            *m_error =
                QStringLiteral("member \"%1\" %2").arg(memberPath(name), QLatin1String(what));
    }

private:
    QJsonValue get(const char* name) {
        if (!m_ok)
            return {};
        const auto it = m_object.constFind(QLatin1String(name));
        if (it == m_object.constEnd()) {
            fail(name, "is missing");
            return {};
        }
        if (it->isNull()) {
            fail(name, "is null");
            return {};
        }
        return *it;
    }

    const QJsonObject m_object;
    const QString m_path;
    const NumberTexts& m_numbers;
    QString* const m_error;
    bool m_ok = true;
};

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

std::optional<UploadSettings> UploadSettings::fromJson(const QByteArray& json, QString* error) {
    const auto failWith = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!isValidUtf8(json))
        return failWith(QStringLiteral("the data is not valid UTF-8"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return failWith(QStringLiteral("the data is not valid JSON (%1 at offset %2)")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
    }
    if (!document.isObject())
        return failWith(QStringLiteral("the data is not a JSON object"));

    UploadSettings s;
    const NumberTexts numbers = numberTexts(json);
    ObjectReader record(document.object(), QString(), numbers, error);
    s.serverType = record.enumeration<ServerType>("serverType");
    s.hostname = record.string("hostname");
    s.port = record.integer("port");
    s.username = record.string("username");
    s.remotePath = record.string("remotePath");
    s.publicURLBase = record.string("publicURLBase");
    s.usePassiveMode = record.boolean("usePassiveMode");
    s.allowInsecureCertificates = record.boolean("allowInsecureCertificates");
    s.tlsVersion = record.enumeration<TLSVersion>("tlsVersion");
    s.filenameStyle = record.enumeration<FilenameStyle>("filenameStyle");
    s.addDateToFilename = record.boolean("addDateToFilename");

    ObjectReader random(record.object("randomFilenameConfig"),
                        record.memberPath("randomFilenameConfig"), numbers, error);
    if (record.ok()) {
        s.randomFilenameConfig.length = random.integer("length");
        s.randomFilenameConfig.useLowercase = random.boolean("useLowercase");
        s.randomFilenameConfig.useUppercase = random.boolean("useUppercase");
        s.randomFilenameConfig.useNumbers = random.boolean("useNumbers");
        s.randomFilenameConfig.useSymbols = random.boolean("useSymbols");
        s.randomFilenameConfig.customSymbols = random.string("customSymbols");
        if (!random.ok())
            return std::nullopt;
    }

    ObjectReader shortcut(record.object("uploadClipboardShortcut"),
                          record.memberPath("uploadClipboardShortcut"), numbers, error);
    if (!record.ok())
        return std::nullopt;
    s.uploadClipboardShortcut.key = shortcut.string("key");
    const QJsonArray modifiers = shortcut.array("modifiers");
    if (!shortcut.ok())
        return std::nullopt;
    s.uploadClipboardShortcut.modifiers.clear();
    for (qsizetype i = 0; i < modifiers.size(); ++i) {
        const QJsonValue item = modifiers.at(i);
        const std::optional<KeyModifier> modifier =
            item.isString() ? fromRawValue<KeyModifier>(item.toString()) : std::nullopt;
        if (!modifier) {
            return failWith(QStringLiteral("member \"uploadClipboardShortcut.modifiers\" holds "
                                           "an element that is not a known modifier"));
        }
        s.uploadClipboardShortcut.modifiers.append(*modifier);
    }
    return s;
}
