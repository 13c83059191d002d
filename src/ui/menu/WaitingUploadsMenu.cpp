#include "WaitingUploadsMenu.h"

#include "MenuText.h"
#include "UploadQueue.h"

WaitingUploadsMenu::WaitingUploadsMenu(UploadQueue& queue, QWidget* parent)
    : QMenu(tr("Waiting Uploads"), parent)
    , m_queue(queue) {
    rebuild();
    // Queued: "Remove from Queue" changes the queue from inside its own action, which a
    // rebuild at once would delete while it is still being triggered.
    connect(&m_queue, &UploadQueue::waitingChanged, this, &WaitingUploadsMenu::rebuild,
            Qt::QueuedConnection);
}

void WaitingUploadsMenu::setExported(bool exported) {
    if (exported == m_exported)
        return;
    m_exported = exported;
    rebuild();
}

void WaitingUploadsMenu::rebuild() {
    clear();
    const QList<UploadQueue::Waiting> waiting = m_queue.waiting();
    menuAction()->setEnabled(!waiting.isEmpty());
    if (waiting.isEmpty()) {
        addAction(tr("No uploads waiting"))->setEnabled(false);
        return;
    }
    for (const UploadQueue::Waiting& upload : waiting) {
        const QString row = QStringLiteral("%1 — %2").arg(upload.displayName,
                                                          RetryPolicy::reasonText(upload.reason));
        QMenu* choices = addMenu(MenuText::literal(row, m_exported));
        const quint64 id = upload.id;
        choices->addAction(tr("Remove from Queue"), this, [this, id] { m_queue.remove(id); });
    }
}
