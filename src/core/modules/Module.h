#pragma once

#include <QObject>
#include <QString>

// The program keeps what its first window does not need (the audio output, the print dialog,
// the network, the voice of Read Aloud) in modules of its own: Qt plugins beside the executable,
// lib<name>.so, each with one interface (a header here; the plugins are in src/modules/), loaded
// when first needed, so that starting the program loads none of their libraries.

// The module's root object, or nullptr when the module is missing or is not a plugin of ours.
// A module, once loaded, stays loaded.
QObject *moduleInstance(const QString &module);

// The module's interface, or nullptr when it is missing or offers another interface.
template <class Interface> Interface *loadModule(const QString &module)
{
    return qobject_cast<Interface *>(moduleInstance(module));
}
