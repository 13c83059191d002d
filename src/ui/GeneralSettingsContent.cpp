#include "GeneralSettingsContent.h"

#include "AppState.h"
#include "SettingsDraft.h"

GeneralSettingsContent::GeneralSettingsContent(AppState& appState, SettingsDraft& draft,
                                               QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft) {}
