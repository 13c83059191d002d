#include "RecentUploadsMenu.h"

#include "AppState.h"
#include "MenuText.h"

RecentUploadsMenu::RecentUploadsMenu(AppState& state, QWidget* parent)
    : QMenu(QStringLiteral("Recent Uploads"), parent)
    , m_state(state) {
    rebuild();
    // Queued: "Clear History" changes the history from inside its own action, which a rebuild
    // at once would delete while it is still being triggered.
    connect(&m_state, &AppState::historyChanged, this, &RecentUploadsMenu::rebuild,
            Qt::QueuedConnection);
}

QString RecentUploadsMenu::rowText(const UploadHistory::Entry& entry) {
    return QStringLiteral("%1 — %2").arg(
        entry.displayName, entry.time.toLocalTime().toString(QStringLiteral("HH:mm")));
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
        addAction(QStringLiteral("No uploads yet"))->setEnabled(false);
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
    addAction(QStringLiteral("Clear History"), this, [this] { m_state.clearHistory(); });
}
