#include "shell/App.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    if (!app.start())
        return 0;
    return app.exec();
}
