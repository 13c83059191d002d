#include "PellidorApp.h"

#include "AppState.h"
#include "DesktopApplication.h"
#include "DisplayAvailability.h"
#include "Heap.h"
#include "Log.h"
#include "MenuBarView.h"
#include "SessionInstance.h"
#include "TerminationSignals.h"
#include "TrayHostProbe.h"
#include "TrayIcon.h"
#include "TrayStatus.h"

#include <QApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QCursor>
#include <QMenu>
#include <QMetaEnum>

#include <cstdio>

namespace {

// The entries a search of the history finds, as the bus carries them.
QCoro::Task<QList<SessionInstance::HistoryRow>>
historyRows(QFuture<QList<UploadHistory::Entry>> search) {
    const QList<UploadHistory::Entry> entries = co_await search;
    QList<SessionInstance::HistoryRow> rows;
    rows.reserve(entries.size());
    for (const UploadHistory::Entry& entry : entries)
        rows.append({entry.time, entry.displayName, entry.url, rawValue(entry.protocol)});
    co_return rows;
}

// What the command line asks of this program over the bus, done by its controller.
void serveCommands(SessionInstance& instance, AppState& appState) {
    const auto answer =
        [](QCoro::Task<AppState::Outcome> upload) -> QCoro::Task<SessionInstance::UploadAnswer> {
        const AppState::Outcome outcome = co_await std::move(upload);
        co_return SessionInstance::UploadAnswer{outcome.url, outcome.failure};
    };
    SessionInstance::Commands commands;
    commands.uploadFile = [&appState, answer](QString path) {
        return answer(appState.uploadLocalFile(std::move(path)));
    };
    commands.uploadClipboard = [&appState, answer] {
        return answer(appState.uploadClipboardContent());
    };
    // As from the menu, watching starts only with settings that can upload.
    commands.setWatching = [&appState](bool on) -> std::optional<QString> {
        if (on && !appState.settingsAreValid())
            return QCoreApplication::translate("PellidorApp",
                                               "Please configure server settings first");
        if (on && !appState.isMonitoring())
            appState.startMonitoring();
        else if (!on)
            appState.stopMonitoring();
        return std::nullopt;
    };
    commands.history = [&appState](QString text, qsizetype limit) {
        return historyRows(appState.history().search(text, limit));
    };
    commands.deleteUpload = [&appState](QString url) -> QCoro::Task<SessionInstance::DeleteAnswer> {
        const AppState::Deletion deletion = co_await appState.deleteUpload(std::move(url));
        co_return SessionInstance::DeleteAnswer{deletion.deleted, deletion.text};
    };
    // The settings window's program stored the settings: taken here, and the shortcut set
    // anew before the answer says who holds it.
    const auto shortcutState = [&appState] {
        return SessionInstance::ShortcutState{
            QString::fromLatin1(QMetaEnum::fromType<AppState::ShortcutRoute>().valueToKey(
                int(appState.shortcutRoute()))),
            appState.assignedShortcut(), appState.hotkeyFailure()};
    };
    commands.takeStoredSettings = [&appState, shortcutState] {
        appState.takeStoredSettings();
        return shortcutState();
    };
    commands.takeMetadataChoice = [&appState] { appState.takeMetadataChoice(); };
    commands.shortcutState = shortcutState;
    instance.setCommands(std::move(commands));
    const auto announce = [&instance, shortcutState] {
        instance.announceShortcut(shortcutState());
    };
    QObject::connect(&appState, &AppState::hotkeyChanged, &instance, announce);
    QObject::connect(&appState, &AppState::shortcutRouteChanged, &instance, announce);
    instance.setWatching(appState.isMonitoring());
    QObject::connect(&appState, &AppState::isMonitoringChanged, &instance,
                     &SessionInstance::setWatching);
}

// Claims the session; then either starts the application in `app` or hands over to the one
// already running and ends the event loop with its status.
// `settingsAsked` outlives the task (it belongs to the caller, as do `instance` and `app`).
QCoro::Task<> start(SessionInstance& instance, std::unique_ptr<PellidorApp>& app,
                    bool& settingsAsked) {
    // A second start may ask for the settings before the application is made; it then opens
    // them as soon as it is.
    QObject::connect(&instance, &SessionInstance::showSettingsRequested, &instance, [&] {
        if (app)
            app->showSettings();
        else
            settingsAsked = true;
    });
    const SessionInstance::Claim claim = co_await instance.claim();
    if (claim == SessionInstance::Claim::running) {
        const bool shown = co_await SessionInstance::showRunningSettings();
        if (!shown)
            std::fputs(QCoreApplication::translate(
                           "PellidorApp", "❌ Pellidor is already running but did not answer\n")
                           .toUtf8()
                           .constData(),
                       stderr);
        QCoreApplication::exit(shown ? 0 : 1);
        co_return;
    }
    if (claim == SessionInstance::Claim::noBus)
        Log::write(QStringLiteral("⚠️ No session bus: a second start of Pellidor cannot reach "
                                  "this one"));
    app = std::make_unique<PellidorApp>();
    serveCommands(instance, app->appState());
    if (settingsAsked)
        app->showSettings();
}

} // namespace

int PellidorApp::run(int argc, char* argv[]) {
    Heap::shareArenas();
    if (const std::optional<QString> problem = DisplayAvailability::prepare()) {
        std::fprintf(stderr, "%s\n", problem->toUtf8().constData());
        return 1;
    }
    QApplication application(argc, argv);
    DesktopApplication::present(application);

    // Asked to end by a signal, the program quits the same way as from its menu.
    const TerminationSignals termination;
    SessionInstance instance;
    std::unique_ptr<PellidorApp> app;
    bool settingsAsked = false;
    [[maybe_unused]] auto starting = start(instance, app, settingsAsked);
    const int status = QApplication::exec();
    if (app)
        QCoro::waitFor(app->shutDown());
    return status;
}

PellidorApp::PellidorApp(TransferLimits limits, std::chrono::milliseconds trayWait, QObject* parent)
    : QObject(parent)
    , m_appState(std::make_unique<AppState>(nullptr, limits))
    , m_menu(std::make_unique<MenuBarView>(*m_appState))
    , m_trayProbe(new TrayHostProbe(this))
    , m_trayDeadline(trayWait)
    , m_settingsProgram(new SettingsProgram(this)) {
    connect(m_menu.get(), &MenuBarView::settingsRequested, this, &PellidorApp::showSettings);
    connect(m_appState.get(), &AppState::settingsWindowRequested, this, &PellidorApp::showSettings);
    connect(m_menu.get(), &MenuBarView::quitRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    // A tray that comes later shows the icon then. The icon is made for the tray there is
    // (an item of our own for a StatusNotifierItem host, Qt's for XEmbed), so none is made
    // before a tray is known to be there.
    connect(m_trayProbe, &TrayHostProbe::hostAppeared, this, [this] {
        if (!m_trayIcon)
            makeTrayIcon(true);
    });
    // The icon follows the state; a failure stays on it until the user opens the menu.
    connect(m_appState.get(), &AppState::isMonitoringChanged, this, &PellidorApp::updateTrayIcon);
    connect(m_appState.get(), &AppState::lastUploadStatusChanged, this,
            [this](const QString& status) {
                if (TrayStatus::isFailure(status))
                    m_failureUnseen = true;
                updateTrayIcon();
            });
    connect(m_menu.get(), &QMenu::aboutToShow, this, &PellidorApp::failureSeen);
    // An XEmbed tray says nothing when it comes: it is asked for again during the wait.
    m_trayPoll.setSingleShot(true);
    m_trayPoll.setInterval(std::chrono::milliseconds(500));
    connect(&m_trayPoll, &QTimer::timeout, this,
            [this] { [[maybe_unused]] auto probing = showTrayIcon(); });
    m_settled.setSingleShot(true);
    m_settled.setInterval(std::chrono::seconds(2));
    connect(&m_settled, &QTimer::timeout, this, [] { Heap::returnFreedMemory(); });
    m_settled.start();
    [[maybe_unused]] auto probing = showTrayIcon();
    m_appState->watchAtLaunchIfChosen();
}

QCoro::Task<> PellidorApp::showTrayIcon() {
    const QPointer<PellidorApp> self(this);
    const TrayHostProbe::Host host = co_await m_trayProbe->host();
    if (!self || m_trayIcon)
        co_return;
    if (host != TrayHostProbe::Host::none)
        makeTrayIcon(host == TrayHostProbe::Host::statusNotifierItem);
    else if (m_trayDeadline.hasExpired())
        reportMissingTray(); // a StatusNotifierItem host that comes later still gets the icon
    else
        m_trayPoll.start();
}

PellidorApp::~PellidorApp() {
    // The icon goes before the menu it shows, and both before the controller.
    delete m_trayIcon;
}

void PellidorApp::makeTrayIcon(bool exported) {
    m_trayPoll.stop();
    m_settled.start();
    delete m_trayIcon;
    m_menu->setExported(exported);
    m_trayIcon = new TrayIcon(
        exported ? TrayIcon::Kind::statusNotifierItem : TrayIcon::Kind::xembed, *m_menu, this);
    // A tray that asks the program for the menu (Context) draws none of its own.
    connect(m_trayIcon, &TrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger ||
                    (reason == QSystemTrayIcon::Context && m_menu->isExported()))
                    popupMenu();
            });
    updateTrayIcon();
}

// A click on the icon opens the menu where the pointer is. Where the shell draws the exported
// menu, the one shown here is another, written for Qt's drawing, made on the first click.
void PellidorApp::popupMenu() {
    MenuBarView* shown = m_menu.get();
    if (m_menu->isExported()) {
        if (!m_drawnMenu) {
            m_drawnMenu = std::make_unique<MenuBarView>(*m_appState);
            connect(m_drawnMenu.get(), &MenuBarView::settingsRequested, this,
                    &PellidorApp::showSettings);
            connect(m_drawnMenu.get(), &MenuBarView::quitRequested, qApp, &QCoreApplication::quit,
                    Qt::QueuedConnection);
            connect(m_drawnMenu.get(), &QMenu::aboutToShow, this, &PellidorApp::failureSeen);
        }
        shown = m_drawnMenu.get();
    }
    shown->popup(QCursor::pos());
}

void PellidorApp::updateTrayIcon() {
    if (!m_trayIcon)
        return;
    const QString& status = m_appState->lastUploadStatus();
    const TrayStatus::State state =
        m_failureUnseen ? TrayStatus::State::failed
                        : TrayStatus::fromStatus(m_appState->isMonitoring(), status);
    m_trayIcon->show(state, status);
}

void PellidorApp::failureSeen() {
    if (!m_failureUnseen)
        return;
    m_failureUnseen = false;
    updateTrayIcon();
}

void PellidorApp::reportMissingTray() {
    Log::write(QStringLiteral("⚠️ No system tray: the Pellidor icon cannot be shown; start "
                              "Pellidor again to open its settings"));
    m_appState->sendNotification(
        tr("Pellidor is running without an icon"),
        tr("This desktop has no system tray. Start Pellidor again to open its "
           "settings; the shortcut works as usual."),
        false);
}

QCoro::Task<> PellidorApp::shutDown() {
    const QPointer<PellidorApp> self(this);
    co_await m_appState->shutDown();
    // The window's program ends with this one (a connection test it runs is stopped, and its
    // file removed, as it ends).
    if (self)
        co_await self->m_settingsProgram->stop();
}

void PellidorApp::showSettings() {
    m_settingsProgram->show();
}
