#pragma once

#include <QList>
#include <QString>

// A text that is both logged and shown: the log takes english(), the user sees translated().
// It holds a source text of the translation files (marked with QT_TRANSLATE_NOOP where it is
// written, so that lupdate finds it) and its arguments, which are texts of the same kind or
// verbatim() ones: a program's output, a path, a host name, never translated.
class TranslatableText {
public:
    TranslatableText() = default;
    // `context` and `source` are string literals (they are kept as pointers), `source` marked
    // with QT_TRANSLATE_NOOP(context, source).
    TranslatableText(const char* context, const char* source)
        : m_context(context)
        , m_source(source) {}

    static TranslatableText verbatim(QString text);

    // This text with its next argument, for the lowest %1…%9 not filled yet.
    TranslatableText arg(TranslatableText value) const;
    TranslatableText arg(const QString& value) const { return arg(verbatim(value)); }
    TranslatableText arg(qlonglong value) const { return arg(QString::number(value)); }

    QString english() const;
    // In the language of the translators installed now.
    QString translated() const;
    bool isEmpty() const { return english().isEmpty(); }

    bool operator==(const TranslatableText& other) const { return english() == other.english(); }

private:
    QString render(bool translate) const;

    const char* m_context = nullptr;
    const char* m_source = nullptr;
    QString m_verbatim;
    QList<TranslatableText> m_arguments;
};
