#pragma once

#include <chrono>

// The time limits of the transfer paths. Each is a fixed number of its path; none is derived
// from another. Tests make a service with shorter ones.
struct TransferLimits {
    std::chrono::milliseconds curlMaxTime{60'000};         // curl --max-time
    std::chrono::milliseconds curlConnectTimeout{30'000};  // curl --connect-timeout
    std::chrono::milliseconds curlWait{70'000};            // waiting for the curl process
    std::chrono::milliseconds sftpConnectTimeout{30'000};  // ssh ConnectTimeout, both SFTP paths
    std::chrono::milliseconds sftpWait{60'000};            // waiting for sftp with keys
    std::chrono::milliseconds expectPromptTimeout{60'000}; // expect's timeout for each prompt
    std::chrono::milliseconds expectWait{70'000};          // waiting for the expect process
};
