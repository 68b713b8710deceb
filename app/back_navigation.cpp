/*
 * Maps one back press to the screen on show, with the open menu as a level of its own; both
 * functions must agree on those levels.
 */
#include "app/back_navigation.h"

#include "app/surah_session.h"

namespace rafilon {

bool go_back(App& app) {
    switch (app.nav.state) {
        case Screen::list:
            return false;
        case Screen::show:
            if (app.reading.menu.slidemenu) {
                close_slide_menu(app.reading.menu);
            } else {
                back_to_list(app);
            }
            return true;
        case Screen::about:
        case Screen::select_reader:
        case Screen::setting:
        case Screen::tasbeeh:
            go_back_to_list(app.ads(), app.nav);
            return true;
    }
    return false;
}

int back_depth(const App& app) {
    if (app.nav.state == Screen::list) {
        return 0;
    }
    // The open menu needs one back to close and the reading screen one more to leave, hence 2.
    return app.nav.state == Screen::show && app.reading.menu.slidemenu ? 2 : 1;
}

}  // namespace rafilon
