#include "WatchedFoldersCard.h"

#include "FolderPanel.h"
#include "MonitoredFolders.h"
#include "ScreenshotMonitor.h"
#include "SettingsTheme.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A path as the user reads it: the home folder as "~".
QString shown(const QString& path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

void clear(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        else if (QLayout* inner = item->layout())
            clear(inner);
        delete item;
    }
}

// A folder row: the symbol, the folder (its full path in the tool tip), and `right`.
QWidget* folderRow(const QString& path, QWidget* right, QLabel** pathLabel = nullptr) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor secondary = SettingsTheme::secondary(row->palette());
    layout->addWidget(SettingsTheme::makeSymbol(QStringLiteral("folder"), 11, secondary, 16, row));
    QLabel* label = SettingsTheme::makeLabel(shown(path), 11, row, QColor(), QFont::Normal, true);
    label->setToolTip(path);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(label, 1);
    if (right)
        layout->addWidget(right);
    if (pathLabel)
        *pathLabel = label;
    return row;
}

} // namespace

WatchedFoldersCard::WatchedFoldersCard(QWidget* parent)
    : SettingsCard(tr("Watched Folders"), QStringLiteral("folder"), new QWidget, parent) {
    QWidget* body = content();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor secondary = SettingsTheme::secondary(palette());

    layout->addWidget(SettingsTheme::makeCaption(tr("Screenshot folders"), body));
    m_detected = new QVBoxLayout;
    m_detected->setSpacing(6);
    layout->addLayout(m_detected);

    layout->addSpacing(4);
    layout->addWidget(SettingsTheme::makeCaption(tr("Your folders"), body));
    m_own = new QVBoxLayout;
    m_own->setSpacing(6);
    layout->addLayout(m_own);
    m_noOwn = SettingsTheme::makeLabel(tr("No folders added"), 11, body, secondary);
    layout->addWidget(m_noOwn);

    auto* buttons = new QHBoxLayout;
    m_addButton = SettingsTheme::makeButton(tr("Add Folder…"), 11, body);
    buttons->addWidget(m_addButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    QLabel* note = SettingsTheme::makeLabel(
        tr("In your folders only screenshot names count, unless you tick "
           "\"Every new image\". Changes apply when monitoring next starts."),
        10, body, secondary);
    note->setWordWrap(true);
    layout->addWidget(note);

    connect(m_addButton, &QPushButton::clicked, this, [this] {
        FolderPanel::choose(
            {tr("Choose a folder to watch for screenshots"), tr("Watch Folder"), QDir::homePath()},
            this, [this](std::optional<QString> folder) {
                if (folder)
                    addFolder(*folder);
            });
    });
    refresh();
}

void WatchedFoldersCard::showEvent(QShowEvent* event) {
    SettingsCard::showEvent(event);
    refresh();
}

void WatchedFoldersCard::refresh() {
    clear(m_detected);
    m_detectedRows.clear();
    const QColor secondary = SettingsTheme::secondary(palette());
    const auto addDetected = [&](const QString& path, const QString& what) {
        QLabel* tool = SettingsTheme::makeLabel(what, 10, nullptr, secondary);
        // Wrapped on the right where the names are long (or translated into longer words).
        tool->setWordWrap(true);
        tool->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_detected->addWidget(folderRow(path, tool));
        m_detectedRows.append(tool);
    };
    const auto mode = [](bool everyNewImage) {
        return everyNewImage ? tr(" · every new image") : tr(" · screenshot names");
    };
    // One row per folder: the Desktop first, with the tools that save there too.
    const QString desktop = QDir::cleanPath(ScreenshotMonitor::desktopFolder());
    QList<MonitoredFolders::ToolFolder> folders = MonitoredFolders::toolFolders();
    QStringList desktopNames{tr("Desktop")};
    bool desktopEveryImage = false;
    folders.removeIf([&](const MonitoredFolders::ToolFolder& folder) {
        if (folder.path != desktop)
            return false;
        desktopNames += folder.tools;
        desktopEveryImage = folder.everyNewImage;
        return true;
    });
    addDetected(desktop, desktopNames.join(QStringLiteral(", ")) + mode(desktopEveryImage));
    for (const MonitoredFolders::ToolFolder& folder : folders) {
        QString what = folder.tools.isEmpty() ? tr("Screenshots folder")
                                              : folder.tools.join(QStringLiteral(", "));
        what += mode(folder.everyNewImage);
        // Watched for from its parent until then.
        if (!QFileInfo(folder.path).isDir())
            what += tr(" · created when the tool first saves");
        addDetected(folder.path, what);
    }
    m_folders = WatchedFolders::load();
    rebuildOwnRows();
}

void WatchedFoldersCard::addFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    for (const WatchedFolders::Folder& folder : m_folders.folders) {
        if (folder.path == clean)
            return;
    }
    m_folders.folders.append({clean, false});
    store();
    rebuildOwnRows();
}

void WatchedFoldersCard::rebuildOwnRows() {
    clear(m_own);
    m_everyImageToggles.clear();
    m_removeButtons.clear();
    for (qsizetype i = 0; i < m_folders.folders.size(); ++i) {
        const WatchedFolders::Folder folder = m_folders.folders[i];
        auto* controls = new QWidget;
        auto* layout = new QHBoxLayout(controls);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* every = new QCheckBox(tr("Every new image"), controls);
        every->setFont(SettingsTheme::font(11));
        every->setChecked(folder.everyNewImage);
        layout->addWidget(every);
        QPushButton* remove = SettingsTheme::makeButton(tr("Remove"), 11, controls);
        layout->addWidget(remove);
        m_own->addWidget(folderRow(folder.path, controls));
        m_everyImageToggles.append(every);
        m_removeButtons.append(remove);

        const QString path = folder.path;
        connect(every, &QCheckBox::toggled, this, [this, path](bool on) {
            for (WatchedFolders::Folder& stored : m_folders.folders) {
                if (stored.path == path)
                    stored.everyNewImage = on;
            }
            store();
        });
        connect(remove, &QPushButton::clicked, this, [this, path] {
            m_folders.folders.removeIf(
                [&](const WatchedFolders::Folder& stored) { return stored.path == path; });
            store();
            // Not from inside the button's own signal: the rows are rebuilt once it returns.
            QMetaObject::invokeMethod(this, &WatchedFoldersCard::rebuildOwnRows,
                                      Qt::QueuedConnection);
        });
    }
    m_noOwn->setVisible(m_folders.folders.isEmpty());
}

void WatchedFoldersCard::store() {
    m_folders.save();
}
