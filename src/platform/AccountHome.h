#pragma once

#include <QString>

// The home folder of the account this process runs as, from the password database. This is
// where ssh and sftp read keys and known_hosts, whatever $HOME says.
namespace AccountHome {
// The database's home folder; $HOME when the account has no entry there.
QString path();
} // namespace AccountHome
