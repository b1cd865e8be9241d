// Every target runs the program's code inside a Qt application object, made once before the
// first input, as the program and the collector have one.

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}
