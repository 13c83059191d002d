#include "StyledNumberField.h"

#include "FieldFrame.h"
#include "SettingsTheme.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <optional>

namespace {

// The user's locale without group separators: a port or a length reads "3198", not "3,198".
// Typed text with separators still reads, since the locale's parser accepts them.
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

std::optional<std::int64_t> parse(const QString& text) {
    bool ok = false;
    const qlonglong parsed = QLocale().toLongLong(text, &ok);
    if (!ok)
        return std::nullopt;
    return std::int64_t(parsed);
}

} // namespace

StyledNumberField::StyledNumberField(const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_editor(new QLineEdit) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(SettingsTheme::captionSpacing);
    layout->addWidget(SettingsTheme::makeCaption(label, this));

    m_editor->setFont(SettingsTheme::font(13, QFont::Medium, true));
    m_editor->setAccessibleName(label);
    auto* frame = new FieldFrame(m_editor, this);
    frame->setFixedWidth(SettingsTheme::numberFieldWidth);
    layout->addWidget(frame, 0, Qt::AlignLeft);
    m_editor->setText(numberLocale().toString(qlonglong(m_value)));
    connect(m_editor, &QLineEdit::textEdited, this, &StyledNumberField::onTextEdited);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StyledNumberField::setValue(std::int64_t value) {
    m_value = value;
    if (parse(m_editor->text()) != value)
        m_editor->setText(numberLocale().toString(qlonglong(value)));
}

void StyledNumberField::onTextEdited(const QString& text) {
    const std::optional<std::int64_t> parsed = parse(text);
    if (!parsed)
        return;
    m_value = *parsed;
    emit edited(m_value);
}
