/*
 * Loads a module as a Qt plugin, lib<name>.so in the executable's folder, and returns the plugin's
 * root object.
 */
#include "core/modules/Module.h"

#include <QCoreApplication>
#include <QPluginLoader>

QObject *moduleInstance(const QString &module)
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QLatin1String("/lib") + module +
                         QLatin1String(".so"));
    QObject *instance = loader.instance();
    // When no instance comes back, the library is unloaded again.
    if (!instance)
        loader.unload();
    return instance;
}
