#pragma once

#include "UploadSettings.h"

#include <QStringList>
#include <QWidget>

class QHBoxLayout;

// A shortcut as a row of key caps: the modifiers in their fixed order, then the key.
class KeyboardShortcutView : public QWidget {
    Q_OBJECT

public:
    KeyboardShortcutView(const UploadSettings::KeyboardShortcut& shortcut, bool isHighlighted,
                         QWidget* parent = nullptr);

    void setShortcut(const UploadSettings::KeyboardShortcut& shortcut, bool isHighlighted);
    // The texts of the caps, in the order shown.
    QStringList capTexts() const;
    // The caps of `shortcut`: its modifiers in the order Shift, Ctrl, Super, Alt, then the
    // key upper-cased.
    static QStringList keyCaps(const UploadSettings::KeyboardShortcut& shortcut);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_row;
    bool m_highlighted = false;
};
