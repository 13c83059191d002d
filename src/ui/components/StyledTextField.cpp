#include "StyledTextField.h"

#include "FieldFrame.h"
#include "SettingsTheme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

StyledTextField::StyledTextField(const QString& label, bool isSecure,
                                 const std::optional<QString>& hint, QWidget* parent)
    : QWidget(parent)
    , m_editor(new QLineEdit) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(SettingsTheme::captionSpacing);
    layout->addWidget(SettingsTheme::makeCaption(label, this));

    m_editor->setFont(SettingsTheme::font(13, QFont::Normal, true));
    m_editor->setAccessibleName(label);
    layout->addWidget(new FieldFrame(m_editor, this));
    setSecure(isSecure);
    connect(m_editor, &QLineEdit::textEdited, this, &StyledTextField::onTextEdited);
    connect(m_editor, &QLineEdit::editingFinished, this, &StyledTextField::editingFinished);

    if (hint) {
        m_hint = new QLabel(*hint, this);
        m_hint->setFont(SettingsTheme::font(10));
        m_hint->setWordWrap(true);
        QPalette pal = m_hint->palette();
        pal.setColor(QPalette::WindowText, SettingsTheme::secondary(pal));
        m_hint->setPalette(pal);
        layout->addWidget(m_hint);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString StyledTextField::text() const {
    return m_editor->text();
}

void StyledTextField::setText(const QString& text) {
    m_lastText = text;
    if (m_editor->text() != text)
        m_editor->setText(text);
}

void StyledTextField::onTextEdited(const QString& text) {
    // What the edit put in: the new text without what it shares with the old at both ends.
    const QString before = std::exchange(m_lastText, text);
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == text.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    const qsizetype inserted = text.size() - head - tail;
    emit edited(text);
    if (inserted > 1)
        emit pasted();
}

void StyledTextField::setSecure(bool secure) {
    m_isSecure = secure;
    m_editor->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}
