#include "UploadSettings.h"

#include <QStringDecoder>

#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The stored form ------------------------------------------------------------------------

namespace {

// Objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

QByteArray UploadSettings::toJson() const {
    Json modifiers = Json::array();
    for (const KeyModifier modifier : uploadClipboardShortcut.modifiers)
        modifiers.push_back(utf8(rawValue(modifier)));
    const RandomFilenameConfig& config = randomFilenameConfig;
    const Json record = {
        {"serverType", utf8(rawValue(serverType))},
        {"hostname", utf8(hostname)},
        {"port", port},
        {"username", utf8(username)},
        {"remotePath", utf8(remotePath)},
        {"publicURLBase", utf8(publicURLBase)},
        {"usePassiveMode", usePassiveMode},
        {"allowInsecureCertificates", allowInsecureCertificates},
        {"tlsVersion", utf8(rawValue(tlsVersion))},
        {"filenameStyle", utf8(rawValue(filenameStyle))},
        {"addDateToFilename", addDateToFilename},
        {"randomFilenameConfig",
         {{"length", config.length},
          {"useLowercase", config.useLowercase},
          {"useUppercase", config.useUppercase},
          {"useNumbers", config.useNumbers},
          {"useSymbols", config.useSymbols},
          {"customSymbols", utf8(config.customSymbols)}}},
        {"uploadClipboardShortcut",
         {{"key", utf8(uploadClipboardShortcut.key)}, {"modifiers", std::move(modifiers)}}},
    };
    // Compact, non-ASCII as plain UTF-8. The stored form has always written "/" as "\/"; in
    // a compact document a "/" can only stand inside a string, so each one is escaped here.
    const std::string text = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    QByteArray out;
    out.reserve(qsizetype(text.size()) + 16);
    for (const char c : text) {
        if (c == '/')
            out += "\\/";
        else
            out += c;
    }
    return out;
}

namespace {

// The exact integer that a JSON number text stands for, when it is one and fits in 64 bits:
// "22", "22.0" and "2.2e1" are 22, "22.5" is none, and a number whose digits are all zeros is
// 0 whatever its exponent. `text` has passed the JSON number grammar.
std::optional<std::int64_t> exactInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t dot = mantissa.find('.');
    std::string digits(mantissa.substr(0, dot));
    std::size_t fractionDigits = 0;
    if (dot != std::string_view::npos) {
        digits += mantissa.substr(dot + 1);
        fractionDigits = mantissa.size() - dot - 1;
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0;
    digits.erase(0, firstNonZero);

    // An exponent beyond 64 bits is taken as ±2^62: the number is then no integer or far out of
    // range either way, and the sums below cannot overflow.
    constexpr std::int64_t exponentLimit = std::int64_t(1) << 62;
    std::int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view exponentText = text.substr(exponentAt + 1);
        const bool exponentNegative = exponentText.starts_with('-');
        if (exponentText.starts_with('-') || exponentText.starts_with('+'))
            exponentText.remove_prefix(1);
        const auto [end, status] = std::from_chars(
            exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        if (status != std::errc() || exponent > exponentLimit)
            exponent = exponentLimit;
        if (exponentNegative)
            exponent = -exponent;
    }
    std::int64_t scale = exponent - std::int64_t(fractionDigits);
    // Trailing zeros of a fraction carry no value; any other fraction digit makes it no integer.
    while (scale < 0 && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    if (scale < 0 || std::int64_t(digits.size()) + scale > 19)
        return std::nullopt;
    digits.append(std::size_t(scale), '0');
    if (negative)
        digits.insert(digits.begin(), '-');
    std::int64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, status] = std::from_chars(digits.data(), end, value);
    if (status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Builds the document as the library's own reader does, with one difference: a number written
// with a fraction or an exponent is kept as an integer when its exact value is a 64-bit
// integer ("22.0"), and as a fraction otherwise. The double the library makes of such a text
// cannot tell 4.0000000000000001 from 4. Duplicate members: the last one counts.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    const Json& document() const { return m_document; }
    std::size_t errorOffset() const { return m_errorOffset; }

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override { return place(value); }
    bool number_unsigned(number_unsigned_t value) override { return place(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        if (const std::optional<std::int64_t> exact = exactInteger(text))
            return place(*exact);
        return place(value);
    }
    bool string(string_t& value) override { return place(std::move(value)); }
    bool binary(binary_t&) override { return false; } // not part of JSON text
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& name) override {
        m_key = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t offset, const std::string&, const Json::exception&) override {
        m_errorOffset = offset;
        return false;
    }

private:
    // The new value's place: the document itself, the next element of the innermost open
    // array or the member named by the last key of the innermost open object. A container's
    // elements never move while one of them is open, so the pointers stay valid.
    Json* insert(Json value) {
        if (m_open.empty()) {
            m_document = std::move(value);
            return &m_document;
        }
        Json& parent = *m_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& member = parent[m_key];
        member = std::move(value);
        return &member;
    }
    bool place(Json value) {
        insert(std::move(value));
        return true;
    }
    bool open(Json container) {
        m_open.push_back(insert(std::move(container)));
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    Json m_document;
    std::vector<Json*> m_open;
    std::string m_key;
    std::size_t m_errorOffset = 0;
};

// Reads the members of one object; the first violation is kept and later reads are no-ops.
class ObjectReader {
public:
    ObjectReader(const Json& object, QString path, QString* error)
        : m_object(object)
        , m_path(std::move(path))
        , m_error(error) {}

    bool ok() const { return m_ok; }

    QString string(const char* name) {
        const Json* value = get(name);
        if (!value)
            return {};
        if (!value->is_string())
            return fail(name, "is not a string"), QString();
        return QString::fromStdString(value->get_ref<const std::string&>());
    }

    bool boolean(const char* name) {
        const Json* value = get(name);
        if (!value)
            return false;
        if (!value->is_boolean())
            return fail(name, "is not true or false"), false;
        return value->get<bool>();
    }

    // An integer that fits in 64 bits exactly.
    std::int64_t integer(const char* name) {
        const Json* value = get(name);
        if (!value)
            return 0;
        const bool fits = value->is_number_integer() &&
                          (!value->is_number_unsigned() ||
                           value->get<std::uint64_t>() <=
                               std::uint64_t(std::numeric_limits<std::int64_t>::max()));
        if (!fits)
            return fail(name, "is not an integer that fits in 64 bits"), 0;
        return value->get<std::int64_t>();
    }

    // The member when it is an object; an empty object (and a violation) otherwise.
    const Json& object(const char* name) {
        static const Json none = Json::object();
        const Json* value = get(name);
        if (!value)
            return none;
        if (!value->is_object())
            return fail(name, "is not an object"), none;
        return *value;
    }

    const Json& array(const char* name) {
        static const Json none = Json::array();
        const Json* value = get(name);
        if (!value)
            return none;
        if (!value->is_array())
            return fail(name, "is not an array"), none;
        return *value;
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
    // The member's value, or nothing (and a violation) when it is missing or null.
    const Json* get(const char* name) {
        if (!m_ok)
            return nullptr;
        const auto it = m_object.find(name);
        if (it == m_object.end()) {
            fail(name, "is missing");
            return nullptr;
        }
        if (it->is_null()) {
            fail(name, "is null");
            return nullptr;
        }
        return &*it;
    }

    const Json& m_object;
    const QString m_path;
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
    // Strict JSON: one value and nothing after it, no comments, no raw control characters in
    // strings, surrogate escapes only in pairs. The reason gives the place, never the text.
    DocumentBuilder builder;
    if (!Json::sax_parse(json.cbegin(), json.cend(), &builder)) {
        return failWith(
            QStringLiteral("the data is not valid JSON (at offset %1)").arg(builder.errorOffset()));
    }
    const Json& document = builder.document();
    if (!document.is_object())
        return failWith(QStringLiteral("the data is not a JSON object"));

    UploadSettings s;
    ObjectReader record(document, QString(), error);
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
                        record.memberPath("randomFilenameConfig"), error);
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
                          record.memberPath("uploadClipboardShortcut"), error);
    if (!record.ok())
        return std::nullopt;
    s.uploadClipboardShortcut.key = shortcut.string("key");
    const Json& modifiers = shortcut.array("modifiers");
    if (!shortcut.ok())
        return std::nullopt;
    s.uploadClipboardShortcut.modifiers.clear();
    for (const Json& item : modifiers) {
        const std::optional<KeyModifier> modifier =
            item.is_string() ? fromRawValue<KeyModifier>(
                                   QString::fromStdString(item.get_ref<const std::string&>()))
                             : std::nullopt;
        if (!modifier) {
            return failWith(QStringLiteral("member \"uploadClipboardShortcut.modifiers\" holds "
                                           "an element that is not a known modifier"));
        }
        s.uploadClipboardShortcut.modifiers.append(*modifier);
    }
    return s;
}
