/*
 * Builds the application and passes every exit status through App::leave.
 */
#include "shell/App.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    if (!app.start())
        return App::leave(0);
    return App::leave(app.exec());
}
