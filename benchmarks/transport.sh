#!/usr/bin/env bash
# Uploads files of 1 MB and 50 MB over loopback through UploadService and through the transfer
# program run by hand with the same arguments, in 41 paired alternating rounds of the same run,
# and prints medians and the spread of the pairs' ratios; 20 uploads at once through one service
# with the longest event-loop gap; then 20 screenshots at once through the controller's own
# road, ten rounds. FTP and FTPS first (vsftpd), then SFTP with keys and with a password
# (sshd). Needs root: the test servers run in the harness's private namespace. Builds first.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
# The program's log goes to standard output; the figures come on standard error.
for benchmark in ftp_benchmark sftp_benchmark; do
    "$top/tests/harness/run-test" -- "$top/build/benchmarks/$benchmark" >/dev/null \
        2> >(grep -v '^dbus-daemon' >&2)
    echo >&2
done
"$top/tests/harness/run-test" --notifications -- "$top/build/benchmarks/controller_benchmark" \
    >/dev/null 2> >(grep -v '^dbus-daemon' >&2)
