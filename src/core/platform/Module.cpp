/*
 * Resolves one exported function from a module's shared library in the executable's folder.
 */
#include "core/platform/Module.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer moduleFunction(const QString &module, const char *function)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + module);
    const QFunctionPointer entry = library.resolve(function);
    // If the function is not found, the library is unloaded again.
    if (!entry)
        library.unload();
    return entry;
}
