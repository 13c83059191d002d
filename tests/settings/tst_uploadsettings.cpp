// The settings record: raw values, the display string, validity (which never asks the real
// secret store), and the stored JSON form, written and read strictly.
#include "KeychainHelper.h"
#include "SecretToolItem.h"
#include "UploadSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using S = UploadSettings;

namespace {

const QByteArray defaultJson = QByteArrayLiteral(
    R"({"serverType":"SFTP","hostname":"","port":22,"username":"","remotePath":"\/",)"
    R"("publicURLBase":"","usePassiveMode":true,"allowInsecureCertificates":false,)"
    R"("tlsVersion":"TLS 1.2","filenameStyle":"Keep Original Name","addDateToFilename":false,)"
    R"("randomFilenameConfig":{"length":8,"useLowercase":true,"useUppercase":false,)"
    R"("useNumbers":true,"useSymbols":false,"customSymbols":"-_"},)"
    R"("uploadClipboardShortcut":{"key":"u","modifiers":["⌘","⇧"]}})");

QJsonObject defaultObject() {
    return QJsonDocument::fromJson(defaultJson).object();
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The default object with one member (a path such as "randomFilenameConfig.length") set to
// `value`, or removed when `value` is undefined.
QByteArray withMember(const QString& path, const QJsonValue& value) {
    QJsonObject object = defaultObject();
    const QStringList parts = path.split(u'.');
    if (parts.size() == 1) {
        if (value.isUndefined())
            object.remove(parts[0]);
        else
            object[parts[0]] = value;
    } else {
        QJsonObject inner = object[parts[0]].toObject();
        if (value.isUndefined())
            inner.remove(parts[1]);
        else
            inner[parts[1]] = value;
        object[parts[0]] = inner;
    }
    return compact(object);
}

// The default JSON text with one piece of text replaced, for inputs QJsonObject cannot make.
QByteArray replaced(const char* from, const char* to) {
    QByteArray json = defaultJson;
    Q_ASSERT(json.contains(from));
    return json.replace(from, to);
}

const QStringList allMembers{"serverType",
                             "hostname",
                             "port",
                             "username",
                             "remotePath",
                             "publicURLBase",
                             "usePassiveMode",
                             "allowInsecureCertificates",
                             "tlsVersion",
                             "filenameStyle",
                             "addDateToFilename",
                             "randomFilenameConfig",
                             "uploadClipboardShortcut",
                             "randomFilenameConfig.length",
                             "randomFilenameConfig.useLowercase",
                             "randomFilenameConfig.useUppercase",
                             "randomFilenameConfig.useNumbers",
                             "randomFilenameConfig.useSymbols",
                             "randomFilenameConfig.customSymbols",
                             "uploadClipboardShortcut.key",
                             "uploadClipboardShortcut.modifiers"};

S unusualRecord() {
    S s;
    s.serverType = S::ServerType::ftps;
    s.hostname = QStringLiteral("ftp.example.org");
    s.port = -9223372036854775807 - 1;
    s.username = QStringLiteral("ünï \"quoted\" \\ back\tslash\n\u0001");
    s.remotePath = QStringLiteral("/var/www/shots/");
    s.publicURLBase = QStringLiteral("https://example.org/s/?a=1&b=2");
    s.usePassiveMode = false;
    s.allowInsecureCertificates = true;
    s.tlsVersion = S::TLSVersion::automatic;
    s.filenameStyle = S::FilenameStyle::timestamp;
    s.addDateToFilename = true;
    s.randomFilenameConfig = {
        9223372036854775807, false, true, false, true, QStringLiteral("👍🏽é🇩🇪")};
    s.uploadClipboardShortcut = {
        QStringLiteral("ß"),
        {S::KeyModifier::shift, S::KeyModifier::control, S::KeyModifier::shift}};
    return s;
}

} // namespace

class TestUploadSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rawValuesAndCases() {
        QCOMPARE(allCases<S::ServerType>(),
                 (QList{S::ServerType::ftp, S::ServerType::ftps, S::ServerType::sftp}));
        QCOMPARE(allCases<S::TLSVersion>(),
                 (QList{S::TLSVersion::v1_0, S::TLSVersion::v1_1, S::TLSVersion::v1_2,
                        S::TLSVersion::v1_3, S::TLSVersion::automatic}));
        QCOMPARE(allCases<S::FilenameStyle>(),
                 (QList{S::FilenameStyle::original, S::FilenameStyle::random,
                        S::FilenameStyle::timestamp}));
        QCOMPARE(allCases<S::KeyModifier>(),
                 (QList{S::KeyModifier::command, S::KeyModifier::shift, S::KeyModifier::option,
                        S::KeyModifier::control}));

        QStringList texts;
        for (auto v : allCases<S::ServerType>())
            texts << rawValue(v);
        for (auto v : allCases<S::TLSVersion>())
            texts << rawValue(v);
        for (auto v : allCases<S::FilenameStyle>())
            texts << rawValue(v);
        for (auto v : allCases<S::KeyModifier>())
            texts << rawValue(v);
        QCOMPARE(texts,
                 (QStringList{"FTP", "FTPS (FTP with TLS)", "SFTP", "TLS 1.0", "TLS 1.1", "TLS 1.2",
                              "TLS 1.3", "Auto", "Keep Original Name", "Random String", "Timestamp",
                              "\u2318", "\u21E7", "\u2325", "\u2303"}));

        // Every raw value reads back as its case; near misses read as nothing.
        for (auto v : allCases<S::TLSVersion>())
            QCOMPARE(fromRawValue<S::TLSVersion>(rawValue(v)), v);
        for (auto v : allCases<S::KeyModifier>())
            QCOMPARE(fromRawValue<S::KeyModifier>(rawValue(v)), v);
        QCOMPARE(fromRawValue<S::ServerType>(u"FTPS (FTP with TLS)"), S::ServerType::ftps);
        QCOMPARE(fromRawValue<S::FilenameStyle>(u"Random String"), S::FilenameStyle::random);
        for (const char16_t* miss : {u"sftp", u"FTPS", u" SFTP", u"SFTP ", u""})
            QVERIFY(!fromRawValue<S::ServerType>(miss));
        QVERIFY(!fromRawValue<S::TLSVersion>(u"auto"));
        QVERIFY(!fromRawValue<S::FilenameStyle>(u"timestamp"));
        QVERIFY(!fromRawValue<S::KeyModifier>(u"\u2318\u21E7"));
    }

    void displayString_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<S::KeyModifier>>("modifiers");
        QTest::addColumn<QString>("expected");
        using M = S::KeyModifier;
        QTest::newRow("default") << "u" << QList{M::command, M::shift} << "⌘⇧U";
        QTest::newRow("stored order") << "k" << QList{M::shift, M::command} << "⇧⌘K";
        QTest::newRow("option control") << "u" << QList{M::option, M::control} << "⌥⌃U";
        QTest::newRow("no modifiers") << "u" << QList<M>{} << "U";
        QTest::newRow("twice") << "1" << QList{M::shift, M::shift} << "⇧⇧1";
        QTest::newRow("full case mapping") << "ß" << QList{M::command} << "⌘SS";
    }

    void displayString() {
        QFETCH(QString, key);
        QFETCH(QList<S::KeyModifier>, modifiers);
        QFETCH(QString, expected);
        QCOMPARE((S::KeyboardShortcut{key, modifiers}.displayString()), expected);
    }

    void defaultsAreWrittenExactly() {
        QCOMPARE(S().toJson(), defaultJson);
        QCOMPARE(S().uploadClipboardShortcut.displayString(), QStringLiteral("⌘⇧U"));
    }

    void writingAndReadingKeepsEveryField() {
        const S original = unusualRecord();
        const QByteArray json = original.toJson();
        QVERIFY(json.contains("👍🏽é🇩🇪")); // plain UTF-8, not \u escapes
        QVERIFY(QJsonDocument::fromJson(json).isObject());

        QString error;
        const std::optional<S> read = S::fromJson(json, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->serverType, original.serverType);
        QCOMPARE(read->hostname, original.hostname);
        QCOMPARE(read->port, original.port);
        QCOMPARE(read->username, original.username);
        QCOMPARE(read->remotePath, original.remotePath);
        QCOMPARE(read->publicURLBase, original.publicURLBase);
        QCOMPARE(read->usePassiveMode, original.usePassiveMode);
        QCOMPARE(read->allowInsecureCertificates, original.allowInsecureCertificates);
        QCOMPARE(read->tlsVersion, original.tlsVersion);
        QCOMPARE(read->filenameStyle, original.filenameStyle);
        QCOMPARE(read->addDateToFilename, original.addDateToFilename);
        QVERIFY(read->randomFilenameConfig == original.randomFilenameConfig);
        QVERIFY(read->uploadClipboardShortcut == original.uploadClipboardShortcut);
        QCOMPARE(read->toJson(), json);
    }

    void acceptedForms_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("remotePath");
        QTest::addColumn<qint64>("port");
        QTest::addColumn<int>("modifierCount");

        QTest::newRow("escaped slash") << defaultJson << "/" << qint64(22) << 2;
        QTest::newRow("plain slash") << replaced(R"("\/")", R"("/")") << "/" << qint64(22) << 2;
        QTest::newRow("escaped non-ASCII")
            << replaced("[\"⌘\",\"⇧\"]", R"(["\u2318","\u21e7"])") << "/" << qint64(22) << 2;
        QTest::newRow("legacy password")
            << withMember("password", "secret") << "/" << qint64(22) << 2;
        QTest::newRow("unknown members")
            << withMember("randomFilenameConfig.extra", QJsonArray{1, 2}) << "/" << qint64(22) << 2;
        QTest::newRow("unknown null member")
            << withMember("future", QJsonValue::Null) << "/" << qint64(22) << 2;
        QTest::newRow("white space")
            << QByteArray(" \n{\"a\" : 1, " + defaultJson.mid(1) + "\t") << "/" << qint64(22) << 2;
        QTest::newRow("largest integer")
            << replaced(":22,", ":9223372036854775807,") << "/" << qint64(9223372036854775807) << 2;
        QTest::newRow("smallest integer") << replaced(":22,", ":-9223372036854775808,") << "/"
                                          << qint64(-9223372036854775807 - 1) << 2;
        QTest::newRow("integral fraction") << replaced(":22,", ":22.0,") << "/" << qint64(22) << 2;
        QTest::newRow("exponent") << replaced(":22,", ":220e-1,") << "/" << qint64(22) << 2;
        QTest::newRow("exact beyond doubles") << replaced(":22,", ":-9223372036854775808.000,")
                                              << "/" << qint64(-9223372036854775807 - 1) << 2;
        QTest::newRow("empty modifiers")
            << withMember("uploadClipboardShortcut.modifiers", QJsonArray{}) << "/" << qint64(22)
            << 0;
    }

    void acceptedForms() {
        QFETCH(QByteArray, json);
        QString error;
        const std::optional<S> read = S::fromJson(json, &error);
        QVERIFY2(read, qPrintable(error));
        QTEST(read->remotePath, "remotePath");
        QTEST(qint64(read->port), "port");
        QTEST(int(read->uploadClipboardShortcut.modifiers.size()), "modifierCount");
    }

    void strictReading_data() {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << defaultJson.chopped(1);
        QTest::newRow("truncated midway") << defaultJson.left(defaultJson.size() / 2);
        QTest::newRow("not JSON") << QByteArray("serverType=SFTP");
        QTest::newRow("array") << QByteArray("[" + defaultJson + "]");
        QTest::newRow("null document") << QByteArray("null");
        QTest::newRow("trailing garbage") << QByteArray(defaultJson + "}");
        QTest::newRow("invalid UTF-8") << replaced(R"("hostname":"")", "\"hostname\":\"\xff\"");
        QTest::newRow("overlong UTF-8")
            << replaced(R"("hostname":"")", "\"hostname\":\"\xc0\xaf\"");
        QTest::newRow("UTF-8 surrogate")
            << replaced(R"("hostname":"")", "\"hostname\":\"\xed\xa0\x80\"");
        QTest::newRow("invalid UTF-8 in unknown member")
            << QByteArray("{\"x\":\"\xfe\"," + defaultJson.mid(1));

        for (const QString& member : allMembers) {
            QTest::addRow("missing %s", qPrintable(member))
                << withMember(member, QJsonValue::Undefined);
            QTest::addRow("null %s", qPrintable(member)) << withMember(member, QJsonValue::Null);
        }

        QTest::newRow("serverType number") << withMember("serverType", 2);
        QTest::newRow("hostname number") << withMember("hostname", 1);
        QTest::newRow("hostname bool") << withMember("hostname", true);
        QTest::newRow("port text") << withMember("port", "22");
        QTest::newRow("port bool") << withMember("port", true);
        QTest::newRow("usePassiveMode number") << withMember("usePassiveMode", 1);
        QTest::newRow("usePassiveMode text") << withMember("usePassiveMode", "true");
        QTest::newRow("addDateToFilename object") << withMember("addDateToFilename", QJsonObject());
        QTest::newRow("randomFilenameConfig array")
            << withMember("randomFilenameConfig", QJsonArray());
        QTest::newRow("shortcut text") << withMember("uploadClipboardShortcut", "⌘⇧U");
        QTest::newRow("length text") << withMember("randomFilenameConfig.length", "8");
        QTest::newRow("customSymbols bool")
            << withMember("randomFilenameConfig.customSymbols", false);
        QTest::newRow("useSymbols null text")
            << withMember("randomFilenameConfig.useSymbols", "null");
        QTest::newRow("key number") << withMember("uploadClipboardShortcut.key", 117);
        QTest::newRow("modifiers text") << withMember("uploadClipboardShortcut.modifiers", "⌘");
        QTest::newRow("modifier number")
            << withMember("uploadClipboardShortcut.modifiers", QJsonArray{"⌘", 1});
        QTest::newRow("modifier null")
            << withMember("uploadClipboardShortcut.modifiers", QJsonArray{QJsonValue::Null});

        QTest::newRow("port fraction") << replaced(":22,", ":22.5,");
        QTest::newRow("port beyond 64 bits") << replaced(":22,", ":9223372036854775808,");
        QTest::newRow("port below 64 bits") << replaced(":22,", ":-9223372036854775809,");
        QTest::newRow("port huge") << replaced(":22,", ":1e300,");
        QTest::newRow("port 20 digits") << replaced(":22,", ":12345678901234567890,");
        QTest::newRow("port just below 64 bits as fraction")
            << replaced(":22,", ":-9223372036854775808.5,");
        QTest::newRow("port tiny fraction") << replaced(":22,", ":4.0000000000000001,");
        QTest::newRow("escaped member name with fraction")
            << replaced("\"port\":22,", "\"po\\u0072t\":22.5,");
        QTest::newRow("length fraction") << replaced("\"length\":8", "\"length\":8.25");

        QTest::newRow("serverType lower case") << withMember("serverType", "sftp");
        QTest::newRow("serverType short FTPS") << withMember("serverType", "FTPS");
        QTest::newRow("serverType padded") << withMember("serverType", "SFTP ");
        QTest::newRow("tlsVersion auto") << withMember("tlsVersion", "auto");
        QTest::newRow("tlsVersion spacing") << withMember("tlsVersion", "TLS1.2");
        QTest::newRow("filenameStyle case name") << withMember("filenameStyle", "random");
        QTest::newRow("unknown modifier")
            << withMember("uploadClipboardShortcut.modifiers", QJsonArray{"⌘", "cmd"});
        QTest::newRow("two modifiers in one")
            << withMember("uploadClipboardShortcut.modifiers", QJsonArray{"⌘⇧"});
    }

    void strictReading() {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!S::fromJson(json, &error));
        QVERIFY(!error.isEmpty());
    }

    void storedFormOfEarlierVersions() {
        // Written by an earlier version: "/" escaped, control characters as short escapes or
        // \u00XX, DEL and everything non-ASCII as plain UTF-8. It reads the same and is
        // written back byte for byte.
        const QByteArray earlier = QByteArrayLiteral(
            "{\"serverType\":\"FTPS (FTP with TLS)\",\"hostname\":\"ftp.example.org\","
            "\"port\":-9223372036854775808,"
            "\"username\":\"ünï \\\"quoted\\\" \\\\ back\\tslash\\n\\u0001\","
            "\"remotePath\":\"\\/var\\/www\\/shots\\/\","
            "\"publicURLBase\":\"https:\\/\\/example.org\\/s\\/?a=1&b=2\","
            "\"usePassiveMode\":false,\"allowInsecureCertificates\":true,"
            "\"tlsVersion\":\"Auto\",\"filenameStyle\":\"Timestamp\","
            "\"addDateToFilename\":true,"
            "\"randomFilenameConfig\":{\"length\":9223372036854775807,"
            "\"useLowercase\":false,\"useUppercase\":true,\"useNumbers\":false,"
            "\"useSymbols\":true,\"customSymbols\":\"👍🏽é🇩🇪\"},"
            "\"uploadClipboardShortcut\":{\"key\":\"ß\",\"modifiers\":[\"⇧\",\"⌃\",\"⇧\"]}}");
        QString error;
        const std::optional<S> read = S::fromJson(earlier, &error);
        QVERIFY2(read, qPrintable(error));
        QVERIFY(*read == unusualRecord());
        QCOMPARE(read->toJson(), earlier);

        S controls;
        controls.hostname = QString::fromUtf8("\b\f\r\x1f\x7f</>\0", 9);
        const QByteArray written = controls.toJson();
        QVERIFY2(written.contains("\"hostname\":\"\\b\\f\\r\\u001f\x7f<\\/>\\u0000\""),
                 written.constData());
        QVERIFY(S::fromJson(written) == controls);
    }

    void exactNumbersAndNames_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("port");
        QTest::addColumn<qint64>("length");

        const auto port = [](const char* text) {
            return replaced(":22,", QByteArray(":" + QByteArray(text) + ",").constData());
        };
        QTest::newRow("leading dot") << port(".5") << false << qint64(0) << qint64(0);
        QTest::newRow("leading dot, exponent") << port(".22e2") << false << qint64(0) << qint64(0);
        QTest::newRow("plus sign") << port("+22") << false << qint64(0) << qint64(0);
        QTest::newRow("leading zero") << port("022") << false << qint64(0) << qint64(0);
        QTest::newRow("hexadecimal") << port("0x16") << false << qint64(0) << qint64(0);
        QTest::newRow("beyond doubles") << port("1e400") << false << qint64(0) << qint64(0);
        QTest::newRow("fraction with exponent")
            << port("1.55e1") << false << qint64(0) << qint64(0);
        QTest::newRow("smallest exponent, nonzero")
            << port("1e-9223372036854775808") << false << qint64(0) << qint64(0);
        QTest::newRow("19 digits by exponent") << port("1e19") << false << qint64(0) << qint64(0);
        QTest::newRow("zero, smallest exponent")
            << port("0.0e-9223372036854775808") << true << qint64(0) << qint64(8);
        QTest::newRow("zero, exponent beyond 64 bits")
            << port("0e99999999999999999999") << true << qint64(0) << qint64(8);
        QTest::newRow("negative zero") << port("-0.000e+5") << true << qint64(0) << qint64(8);
        QTest::newRow("exponent") << port("2.2e1") << true << qint64(22) << qint64(8);
        QTest::newRow("negative exponent") << port("2200E-2") << true << qint64(22) << qint64(8);
        QTest::newRow("largest by exponent")
            << port("9.223372036854775807e18") << true << qint64(9223372036854775807) << qint64(8);
        QTest::newRow("dotted top-level name is not the nested member")
            << QByteArray(defaultJson.chopped(1) + R"(,"randomFilenameConfig.length":1.5})") << true
            << qint64(22) << qint64(8);
        QTest::newRow("nested port is not the top-level one")
            << replaced("\"length\":8", "\"port\":1.5,\"length\":8") << true << qint64(22)
            << qint64(8);
    }

    void exactNumbersAndNames() {
        QFETCH(QByteArray, json);
        QFETCH(bool, accepted);
        QString error;
        const std::optional<S> read = S::fromJson(json, &error);
        QCOMPARE(bool(read), accepted);
        if (!read) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QTEST(qint64(read->port), "port");
        QTEST(qint64(read->randomFilenameConfig.length), "length");
    }

    void stringsReadExactlyOrNotAtAll_data() {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("expected"); // null: refused

        QTest::newRow("escaped pair") << QByteArray(R"("\ud83d\ude00")") << QStringLiteral("😀");
        QTest::newRow("escaped NUL")
            << QByteArray(R"("a\u0000b")") << QString::fromUtf16(u"a\0b", 3);
        QTest::newRow("lone high surrogate") << QByteArray(R"("\ud800")") << QString();
        QTest::newRow("lone low surrogate") << QByteArray(R"("\udc00x")") << QString();
        QTest::newRow("high surrogate then text") << QByteArray(R"("\ud800\u0041")") << QString();
        QTest::newRow("raw control character") << QByteArray("\"a\x01\"") << QString();
        QTest::newRow("raw tab") << QByteArray("\"a\tb\"") << QString();
        QTest::newRow("raw line feed") << QByteArray("\"a\nb\"") << QString();
        QTest::newRow("raw NUL") << QByteArray("\"a\0b\"", 5) << QString();
        QTest::newRow("unknown escape") << QByteArray(R"("\x41")") << QString();
    }

    void stringsReadExactlyOrNotAtAll() {
        // Whatever is accepted saves and reads back as the same text.
        QFETCH(QByteArray, member);
        QFETCH(QString, expected);
        const std::optional<S> read = S::fromJson(
            replaced(R"("hostname":"")", QByteArray("\"hostname\":" + member).constData()));
        QCOMPARE(bool(read), !expected.isNull());
        if (!read)
            return;
        QCOMPARE(read->hostname, expected);
        const std::optional<S> again = S::fromJson(read->toJson());
        QVERIFY(again && *again == *read);
    }

    void errorTextsNameNoValues() {
        // The reason names the member, never what it holds.
        QString error;
        QVERIFY(!S::fromJson(withMember("serverType", "hunter2"), &error));
        QVERIFY2(error.contains("serverType") && !error.contains("hunter2"), qPrintable(error));
    }

    void validity_data() {
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("hasStoredPassword");
        QTest::addColumn<QString>("publicURLBase");
        QTest::addColumn<bool>("valid");
        const QString url = QStringLiteral("https://example.org/");
        QTest::newRow("complete") << "h"
                                  << "me" << true << url << true;
        QTest::newRow("blanks count, nothing is trimmed") << " "
                                                          << " " << true << " " << true;
        QTest::newRow("no host") << ""
                                 << "me" << true << url << false;
        QTest::newRow("no user") << "h"
                                 << "" << true << url << false;
        QTest::newRow("no stored password") << "h"
                                            << "me" << false << url << false;
        QTest::newRow("no public URL base") << "h"
                                            << "me" << true << "" << false;
        QTest::newRow("defaults") << ""
                                  << "" << true << "" << false;
    }

    void validity() {
        QFETCH(QString, hostname);
        QFETCH(QString, username);
        QFETCH(bool, hasStoredPassword);
        QFETCH(QString, publicURLBase);
        S s;
        s.hostname = hostname;
        s.username = username;
        s.publicURLBase = publicURLBase;
        // The record never asks the secret store itself: a password stored there does not
        // stand in for the caller's flag.
        QVERIFY(KeychainHelper::savePassword("pw"));
        QTEST(s.isValid(hasStoredPassword), "valid");
        SecretToolItem::clear();
    }
};

QTEST_GUILESS_MAIN(TestUploadSettings)
#include "tst_uploadsettings.moc"
