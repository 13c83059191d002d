#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// Another program that owns the clipboard (xclip in the foreground) and offers `data` as the one
// target `mimeType` for as long as this object lives, or until someone else takes the clipboard.
class ClipboardOwner {
public:
    ClipboardOwner(const QByteArray& data, const QString& mimeType);
    ~ClipboardOwner();

    // The clipboard's text as another program reads it ("" when nothing is offered as text).
    static QByteArray readText();

private:
    QProcess m_xclip;
};
