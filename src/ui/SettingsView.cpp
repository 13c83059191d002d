#include "SettingsView.h"

#include "AppState.h"
#include "FilenameSettingsContent.h"
#include "FooterButton.h"
#include "GeneralSettingsContent.h"
#include "LaunchAtLogin.h"
#include "Log.h"
#include "PrivateTempDir.h"
#include "ServerSettingsContent.h"
#include "SettingsDraft.h"
#include "SettingsTheme.h"
#include "ShortcutsSettingsContent.h"
#include "StatusBadge.h"
#include "SystemError.h"
#include "TabButton.h"
#include "UploadError.h"
#include "UploadService.h"

#include <QCloseEvent>
#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int saveMessageMs = 2000;
constexpr int testMessageMs = 3000;

struct Tab {
    const char* title;
    const char* icon;
};
constexpr std::array<Tab, 4> tabs{{
    {QT_TRANSLATE_NOOP("SettingsView", "Server"), "server.rack"},
    {QT_TRANSLATE_NOOP("SettingsView", "Filenames"), "doc.text"},
    {QT_TRANSLATE_NOOP("SettingsView", "Shortcuts"), "keyboard"},
    {QT_TRANSLATE_NOOP("SettingsView", "General"), "gearshape"},
}};

QString describeFailure(const std::exception& error) {
    if (const auto* upload = dynamic_cast<const UploadError*>(&error))
        return upload->errorDescription();
    if (const auto* system = dynamic_cast<const SystemError*>(&error))
        return system->description();
    return QString::fromUtf8(error.what());
}

// The tab bar's ground: the primary colour at 6 % in a rounded box.
class TabBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), SettingsTheme::tabBarRadius,
                             SettingsTheme::tabBarRadius);
        painter.fillPath(shape,
                         SettingsTheme::withOpacity(SettingsTheme::primary(palette()), 0.06));
    }
};

// The full-width line above the footer.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), SettingsTheme::borderColor(palette()));
    }
};

} // namespace

SettingsView::SettingsView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(new SettingsDraft(this)) {
    setWindowTitle(tr("Pellidor Settings"));
    setFixedSize(SettingsTheme::windowWidth, SettingsTheme::windowHeight);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The tab bar, centred at its natural width.
    auto* bar = new TabBar(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    barLayout->setSpacing(2);
    for (int index = 0; index < int(tabs.size()); ++index) {
        auto* button = new TabButton(
            tr(tabs[index].title), QString::fromLatin1(tabs[index].icon), index == m_selectedTab,
            [this, index] { setSelectedTab(index); }, bar);
        barLayout->addWidget(button);
        m_tabButtons.append(button);
    }
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(20, 16, 20, 8);
    barRow->addStretch(1);
    barRow->addWidget(bar);
    barRow->addStretch(1);
    layout->addLayout(barRow);

    // The content: the four tabs, and an empty page for any other index.
    m_pages = new QStackedWidget(this);
    m_server = new ServerSettingsContent(m_appState, *m_draft, m_pages);
    m_pages->addWidget(m_server);
    m_pages->addWidget(new FilenameSettingsContent(m_appState, *m_draft, m_pages));
    m_pages->addWidget(new ShortcutsSettingsContent(m_appState, *m_draft, m_pages));
    m_pages->addWidget(new GeneralSettingsContent(m_appState, *m_draft, m_pages));
    m_pages->addWidget(new QWidget(m_pages));
    layout->addWidget(m_pages, 1);

    // The footer.
    layout->addWidget(new Divider(this));
    auto* footer = new QWidget(this);
    footer->setAutoFillBackground(true);
    footer->setBackgroundRole(QPalette::Window);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(20, 12, 20, 12);
    m_badge = new StatusBadge(StatusBadge::Status::warning, QString(), footer);
    footerLayout->addWidget(m_badge, 0, Qt::AlignVCenter);
    footerLayout->addStretch(1);
    m_testButton = new FooterButton(FooterButton::Kind::bordered, QStringLiteral("network"),
                                    tr("Test"), footer);
    footerLayout->addWidget(m_testButton, 0, Qt::AlignVCenter);
    m_saveButton = new FooterButton(FooterButton::Kind::prominent, QStringLiteral("checkmark"),
                                    tr("Save"), footer);
    footerLayout->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    layout->addWidget(footer);

    connect(m_testButton, &QAbstractButton::clicked, this, [this] {
        if (!m_isTesting) [[maybe_unused]]
            auto test = testConnection();
    });
    connect(m_saveButton, &QAbstractButton::clicked, this, &SettingsView::save);
    connect(m_draft, &SettingsDraft::edited, this, &SettingsView::redrawFooter);
    connect(m_draft, &SettingsDraft::reloaded, this, &SettingsView::redrawFooter);
    connect(&m_appState, &AppState::hasStoredPasswordChanged, this, &SettingsView::redrawFooter);
    // Stored, but not taken by the program in the tray (the settings window's own program):
    // said until the next Save or Test.
    connect(&m_appState, &AppState::trayNotReached, this,
            [this] { setSaveMessage(tr("Saved, but Pellidor in the tray did not answer")); });

    setSelectedTab(m_selectedTab);
}

SettingsView::~SettingsView() = default;

void SettingsView::open() {
    if (isVisible()) {
        if (isMinimized())
            showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

QWidget* SettingsView::content() const {
    return m_pages->currentWidget();
}

void SettingsView::setSelectedTab(int tab) {
    // Leaving a tab finishes the edit under way there.
    m_server->finishEditing();
    m_selectedTab = tab;
    for (int index = 0; index < m_tabButtons.size(); ++index)
        m_tabButtons[index]->setSelected(index == tab);
    m_pages->setCurrentIndex(tab >= 0 && tab < int(tabs.size()) ? tab : m_pages->count() - 1);
    redrawFooter();
}

void SettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Every opening starts from what is saved; edits of an earlier opening are gone.
    m_draft->reload(m_appState.settings(), LaunchAtLogin::isEnabled());
    // The footer goes by whether a password is stored, which another program may have
    // changed since it was last asked; the answer redraws it.
    m_appState.refreshStoredPassword();
}

bool SettingsView::draftIsValid() const {
    // The password part is the controller's kept flag: no secret-store call on this thread.
    return m_draft->settings().isValid(m_appState.hasStoredPassword());
}

void SettingsView::redrawFooter() {
    if (m_saveMessage) {
        const bool good = *m_saveMessage == tr("Saved!") || *m_saveMessage == tr("Connection OK!");
        const bool refused = m_saveMessage->startsWith(tr("Not saved: "));
        m_badge->setStatus(good      ? StatusBadge::Status::success
                           : refused ? StatusBadge::Status::error
                                     : StatusBadge::Status::warning);
        m_badge->setMessage(*m_saveMessage);
        m_badge->show();
    } else if (!draftIsValid()) {
        m_badge->setStatus(StatusBadge::Status::warning);
        m_badge->setMessage(tr("Fill required fields"));
        m_badge->show();
    } else {
        m_badge->hide();
    }
    m_testButton->setVisible(m_selectedTab == 0);
    m_testButton->setEnabled(draftIsValid() && !m_isTesting);
    m_testButton->setBusy(m_isTesting);
}

void SettingsView::setSaveMessage(std::optional<QString> message) {
    m_saveMessage = std::move(message);
    ++m_saveMessageCount;
    redrawFooter();
}

void SettingsView::clearSaveMessageAfter(int milliseconds) {
    // Each timer clears the message it was started for, never a later one (a refusal, or the
    // tray's silence after a Save, stays until the next Save or Test).
    QTimer::singleShot(milliseconds, this, [this, shown = m_saveMessageCount] {
        if (m_saveMessageCount == shown)
            setSaveMessage(std::nullopt);
    });
}

void SettingsView::save() {
    m_server->finishEditing();
    m_appState.setSettings(m_draft->settings());
    QString reason;
    if (!m_appState.saveSettings(&reason)) {
        // Stays until the next Save or Test: the record on disk is not what the window shows.
        setSaveMessage(tr("Not saved: ") + reason);
        return;
    }
    setSaveMessage(tr("Saved!"));
    clearSaveMessageAfter(saveMessageMs);
}

QCoro::Task<> SettingsView::testConnection() {
    m_server->finishEditing();
    const QPointer<SettingsView> self(this);
    m_isTesting = true;
    redrawFooter();

    bool succeeded = false;
    {
        // The test file lives in the private temporary directory and goes when this block
        // ends, whatever the outcome.
        std::optional<TemporaryFile> file;
        try {
            file.emplace(QStringLiteral("test_") + TemporaryFile::freshUuid() +
                             QStringLiteral(".txt"),
                         QByteArrayLiteral("Test"), 0644);
        } catch (const std::exception&) {
        }
        if (file) {
            // A service of its own, with the unsaved edits; the controller's is not used.
            const UploadService service(m_appState.uploadService().limits());
            const UploadSettings edited = m_draft->settings();
            const QString name = QFileInfo(file->path()).fileName();
            try {
                co_await service.upload(file->path(), edited, name);
                succeeded = true;
            } catch (const std::exception& error) {
                // The window says only that it failed; the reason goes to the log.
                Log::write(
                    QStringLiteral("❌ Connection test failed: %1").arg(describeFailure(error)));
            } catch (...) {
            }
            // The test file would otherwise stay reachable at the public address.
            if (succeeded) {
                try {
                    co_await service.remove(edited, name);
                } catch (const std::exception& error) {
                    Log::write(QStringLiteral("⚠️ Could not remove the test file %1 from the "
                                              "server: %2")
                                   .arg(name, describeFailure(error)));
                } catch (...) {
                    Log::write(QStringLiteral("⚠️ Could not remove the test file %1 from the "
                                              "server")
                                   .arg(name));
                }
            }
        }
    }
    if (!self)
        co_return;
    m_isTesting = false;
    setSaveMessage(succeeded ? tr("Connection OK!") : tr("Connection failed"));
    clearSaveMessageAfter(testMessageMs);
    emit testFinished();
}

void SettingsView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

QCoro::Task<> SettingsView::testsFinished() {
    const QPointer<SettingsView> self(this);
    while (self && self->m_isTesting)
        co_await qCoro(self.data(), &SettingsView::testFinished);
}
