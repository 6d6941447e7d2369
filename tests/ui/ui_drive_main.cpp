// The scripted driver with the window system's components known to
// templates, so that scripts can open the window showcase:
//   qv_ui_drive script.txt   (open ui/showcase/WindowShowcase, tap ..., shot ...)

#include "ui/register_ui_components.h"

int quorvelDriveMain(int argc, char** argv);

int main(int argc, char** argv) {
    qv::game::registerUiComponents();
    return quorvelDriveMain(argc, argv);
}
