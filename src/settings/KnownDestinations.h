#pragma once

#include <QSet>
#include <QString>

// The places uploads have gone to, or that the user was told new screenshots would go to, so
// that a server is announced once, before anything is published there, and never again. A
// place is its public URL base, which is what the user sees of it. Kept as a JSON array of
// texts under its own key, "knownDestinations", in the settings suite beside the settings
// record, which stays exactly as it is.
namespace KnownDestinations {

// The form under which a public URL base is remembered: blanks around it and slashes at its
// end left off; as a URL, its scheme and host in lower case and its path percent-encoded, so
// that "https://Example.org/shots/" and "https://example.org/shots" are the same place. The
// empty text for an empty base.
QString placeOf(const QString& publicURLBase);

// The places stored; none when nothing is stored or what is stored cannot be read (then the
// next announcement is made once more, which is the safe side).
QSet<QString> load();
// Adds `place` (as placeOf gives it) to those stored, keeping any that another Pellidor stored
// meanwhile; false (and a log line) when the preferences cannot be written.
bool remember(const QString& place);

} // namespace KnownDestinations
