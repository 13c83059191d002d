#include "FilenameSettingsContent.h"

#include "AppState.h"
#include "SettingsDraft.h"

FilenameSettingsContent::FilenameSettingsContent(AppState& appState, SettingsDraft& draft,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft) {}
