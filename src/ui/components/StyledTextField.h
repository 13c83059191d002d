#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// A labelled single-line text field (masked when secure), with an optional hint under it.
// It shows what setText() gives it and reports each edit the user makes through edited();
// it validates, trims and clamps nothing. It also tells when an edit put in several
// characters at once (a paste or a drop) and when editing is finished (Return, or the focus
// moved away), for rules that must not act in the middle of typing.
class StyledTextField : public QWidget {
    Q_OBJECT

public:
    StyledTextField(const QString& label, bool isSecure = false,
                    const std::optional<QString>& hint = std::nullopt, QWidget* parent = nullptr);

    QString text() const;
    // Shows `text`; not an edit.
    void setText(const QString& text);
    bool isSecure() const { return m_isSecure; }
    // Swaps between the masked and the plain field; the text stays.
    void setSecure(bool secure);

    QLineEdit* lineEdit() const { return m_editor; }
    QLabel* hintLabel() const { return m_hint; }

signals:
    void edited(const QString& text);
    // After edited(): the edit put in more than one character at once.
    void pasted();
    void editingFinished();

private:
    void onTextEdited(const QString& text);

    QLineEdit* m_editor;
    // The text before the latest edit, to see how much that edit put in.
    QString m_lastText;
    QLabel* m_hint = nullptr;
    bool m_isSecure = false;
};
