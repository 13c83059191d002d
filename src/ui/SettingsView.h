#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AppState;
class FooterButton;
class QStackedWidget;
class ServerSettingsContent;
class SettingsDraft;
class StatusBadge;
class TabButton;

// The settings window: a tab bar over the four tabs, which all edit one copy of the settings,
// and a footer with the status badge, the connection test and Save. The copy is reloaded from
// the controller every time the window is shown, so closing without Save drops the edits;
// Save hands the copy to the controller, stores it and sets the shortcut anew.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsView(AppState& appState, QWidget* parent = nullptr);
    ~SettingsView() override;

    // Shows the window, or raises it when it is shown already.
    void open();

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);
    bool isTesting() const { return m_isTesting; }
    const std::optional<QString>& saveMessage() const { return m_saveMessage; }

    // The parts, for those who look inside.
    SettingsDraft& draft() const { return *m_draft; }
    QList<TabButton*> tabButtons() const { return m_tabButtons; }
    StatusBadge* statusBadge() const { return m_badge; }
    FooterButton* testButton() const { return m_testButton; }
    FooterButton* saveButton() const { return m_saveButton; }
    QWidget* content() const;

    // Ends when no connection test is under way any more.
    QCoro::Task<> testsFinished();

signals:
    // A connection test has ended.
    void testFinished();
    // The window was closed.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void save();
    QCoro::Task<> testConnection();
    void setSaveMessage(std::optional<QString> message);
    void clearSaveMessageAfter(int milliseconds);
    bool draftIsValid() const;
    void redrawFooter();

    AppState& m_appState;
    SettingsDraft* m_draft;
    int m_selectedTab = 0;
    bool m_isTesting = false;
    std::optional<QString> m_saveMessage;
    // Counts the messages set, so that a timer clears only its own.
    quint64 m_saveMessageCount = 0;

    QList<TabButton*> m_tabButtons;
    QStackedWidget* m_pages;
    ServerSettingsContent* m_server;
    StatusBadge* m_badge;
    FooterButton* m_testButton;
    FooterButton* m_saveButton;
};
