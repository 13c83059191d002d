/*
 * Renders a text either as written in the source or through the installed translators, and its
 * nested arguments in the same way.
 */
#include "TranslatableText.h"

#include <QCoreApplication>

TranslatableText TranslatableText::verbatim(QString text) {
    TranslatableText result;
    result.m_verbatim = std::move(text);
    return result;
}

TranslatableText TranslatableText::arg(TranslatableText value) const {
    TranslatableText copy = *this;
    copy.m_arguments.append(std::move(value));
    return copy;
}

QString TranslatableText::english() const {
    return render(false);
}

QString TranslatableText::translated() const {
    return render(true);
}

QString TranslatableText::render(bool translate) const {
    // Without a source there is no pattern to fill, so arguments added to a verbatim text do not
    // show.
    if (!m_source)
        return m_verbatim;
    const QString pattern =
        translate ? QCoreApplication::translate(m_context, m_source) : QString::fromUtf8(m_source);
    // One pass, as QString::arg with several arguments does: an argument that holds "%2"
    // (a file name, a program's output) stays as it is.
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' &&
            pattern.at(i + 1) <= u'9') {
            // Only one digit counts, so "%10" is argument 1 followed by "0". With a single
            // argument "%2" gives index 1, which is out of range, and both characters stay as
            // written.
            const qsizetype index = pattern.at(i + 1).unicode() - u'1';
            if (index < m_arguments.size()) {
                result += m_arguments.at(index).render(translate);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
