/*
 * Answers whether the season is on and keeps the colour theme in the shared state, where -1 means
 * not chosen yet.
 */
#include "services/season_period.h"

#include "data/group_theme_data.h"
#include "data/shared_values.h"
#include "data/table_error.h"
#include "services/remote_settings.h"

namespace qv::game::GlobalFunc {

bool DuringChristmas() {
    return RemoteSettings::DuringXmas();
}

int currentTheme() {
    int& theme = state().mCurrentTheme;
    if (theme == -1) {
        try {
            const GroupThemeData* row =
                GroupThemeDataManager::Instance().GetItem(DuringChristmas() ? -1 : 1);
            // A missing row stores 0 and so settles the choice, whereas a TableError leaves -1 in
            // place and the next call tries the table again.
            theme = row ? row->ThemeId : 0;
        } catch (const TableError&) {
            return 0;  // the table's fault stops start-up; until then the first theme
        }
    }
    return theme;
}

void setCurrentTheme(int theme) {
    state().mCurrentTheme = theme;
}

}  // namespace qv::game::GlobalFunc
