#include "ServerSettingsContent.h"

#include "AppState.h"
#include "SettingsDraft.h"

ServerSettingsContent::ServerSettingsContent(AppState& appState, SettingsDraft& draft,
                                             QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft) {}
