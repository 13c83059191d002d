#include "RecentUploadsMenu.h"

#include "AppState.h"
#include "MenuText.h"

#include <QLocale>

RecentUploadsMenu::RecentUploadsMenu(AppState& state, QWidget* parent)
    : QMenu(tr("Recent Uploads"), parent)
    , m_state(state) {
    rebuild();
    // Queued: "Clear History" changes the history from inside its own action, which a rebuild
    // at once would delete while it is still being triggered.
    connect(&m_state, &AppState::historyChanged, this, &RecentUploadsMenu::rebuild,
            Qt::QueuedConnection);
}

QString RecentUploadsMenu::rowText(const UploadHistory::Entry& entry) {
    // The time as the user's locale writes one ("14:05", "2:05 PM", "14 h 05"); without a
    // locale (C, POSIX) hours and minutes on the 24-hour clock.
    const QLocale locale = QLocale::system();
    const QTime time = entry.time.toLocalTime().time();
    return QStringLiteral("%1 — %2").arg(entry.displayName,
                                         locale.language() == QLocale::C
                                             ? time.toString(QStringLiteral("HH:mm"))
                                             : locale.toString(time, QLocale::ShortFormat));
}

void RecentUploadsMenu::setExported(bool exported) {
    if (exported == m_exported)
        return;
    m_exported = exported;
    rebuild();
}

void RecentUploadsMenu::rebuild() {
    clear();
    const QList<UploadHistory::Entry>& entries = m_state.history().recent();
    if (entries.isEmpty()) {
        addAction(tr("No uploads yet"))->setEnabled(false);
        return;
    }
    for (const UploadHistory::Entry& entry :
         entries.first(std::min(entries.size(), shownEntries))) {
        // A name is shown as it is: an "&" or "_" in it is not a mnemonic mark.
        QMenu* choices = addMenu(MenuText::literal(rowText(entry), m_exported));
        choices->addAction(tr("Copy Link"), this,
                           [this, entry] { m_state.copyFromHistory(entry); });
        choices->addAction(tr("Open"), this, [this, entry] { m_state.openFromHistory(entry); });
        choices->addSeparator();
        const QString url = entry.url;
        choices->addAction(tr("Delete from Server"), this,
                           [this, url] { m_state.deleteFromServer(url); });
    }
    addSeparator();
    addAction(tr("Clear History"), this, [this] { m_state.clearHistory(); });
}
