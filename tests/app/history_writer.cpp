// Adds uploads to the history at PATH one after another without end, printing each one's
// number once it is in the store: the crash test kills it wherever it is.
//
//   history_writer PATH
#include "HistoryFixtures.h"
#include "UploadHistory.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: history_writer PATH\n", stderr);
        return 2;
    }
    UploadHistory history(QString::fromLocal8Bit(argv[1]));
    for (int n = 1;; ++n) {
        history.add(numbered(n));
        if (!history.flush())
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
