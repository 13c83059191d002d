#include "ShortcutsSettingsContent.h"

#include "AppState.h"
#include "SettingsDraft.h"

ShortcutsSettingsContent::ShortcutsSettingsContent(AppState& appState, SettingsDraft& draft,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_draft(draft) {}
