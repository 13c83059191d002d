#pragma once

#include <QString>

// Free text (a status, a file name) as a menu row shows it unchanged. An action's text reads
// "&" as the mark of a mnemonic, so it is doubled. A menu exported over D-Bus is drawn by the
// desktop shell, which reads "_" as that mark; Qt passes underscores through as they are, so
// for an exported menu they are doubled too.
namespace MenuText {

QString literal(const QString& text, bool exported);

} // namespace MenuText
