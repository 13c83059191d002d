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
    bool isHighlighted() const { return m_highlighted; }
    // The texts of the caps, in the order shown.
    QStringList capTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_row;
    bool m_highlighted = false;
};
