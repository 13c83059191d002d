#include "StyledTextField.h"

#include "FieldFrame.h"
#include "SettingsTheme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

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
    connect(m_editor, &QLineEdit::textEdited, this, &StyledTextField::edited);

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
    if (m_editor->text() != text)
        m_editor->setText(text);
}

void StyledTextField::setSecure(bool secure) {
    m_isSecure = secure;
    m_editor->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}
