#include "SettingsWindow.h"

#include "AppState.h"
#include "DesktopApplication.h"
#include "DisplayAvailability.h"
#include "ParentLink.h"
#include "SettingsView.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QPointer>

#include <cstdio>

int SettingsWindow::run(int argc, char* argv[]) {
    if (const std::optional<QString> problem = DisplayAvailability::prepare()) {
        std::fprintf(stderr, "%s\n", problem->toUtf8().constData());
        return 1;
    }
    QApplication application(argc, argv);
    DesktopApplication::present(application);

    // Asked to end by a signal (the tray program quits), or the tray program gone: the
    // program ends as when its window is closed.
    const TerminationSignals termination;
    const ParentLink parent;
    SettingsWindow window;
    QObject::connect(&parent, &ParentLink::showAsked, &window.view(), &SettingsView::open);
    QObject::connect(&parent, &ParentLink::parentGone, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&window, &SettingsWindow::finished, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.view().open();
    const int status = QApplication::exec();
    QCoro::waitFor(window.shutDown());
    return status;
}

SettingsWindow::SettingsWindow(TransferLimits limits, QObject* parent)
    : QObject(parent)
    , m_appState(std::make_unique<AppState>(nullptr, limits, RetryPolicy::Schedule{},
                                            AppState::Role::settingsWindow))
    , m_view(std::make_unique<SettingsView>(*m_appState)) {
    // Queued: the window is hidden once its close event has been taken.
    connect(
        m_view.get(), &SettingsView::closed, this,
        [this] { [[maybe_unused]] auto closing = closed(); }, Qt::QueuedConnection);
}

SettingsWindow::~SettingsWindow() {
    // The window goes before the controller it shows.
    m_view.reset();
}

// Opened again while its connection test ran, the window stays.
QCoro::Task<> SettingsWindow::closed() {
    const QPointer<SettingsWindow> self(this);
    co_await m_view->testsFinished();
    if (self && !self->m_view->isVisible())
        emit self->finished();
}

QCoro::Task<> SettingsWindow::shutDown() {
    const QPointer<SettingsWindow> self(this);
    co_await m_appState->shutDown();
    // A connection test's program has been stopped with the others; its file goes as it ends.
    if (self)
        co_await self->m_view->testsFinished();
}
