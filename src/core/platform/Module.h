#pragma once

#include <QString>
#include <QtGlobal>

// The program keeps what its first window does not need (the audio output, the print dialog,
// the network) in modules of its own: shared libraries beside the executable, lib<name>.so,
// loaded when first needed, so that starting the program loads none of their libraries.

// A function of the module, or nullptr when the module is missing or is not ours (then nothing
// of it stays loaded). A module, once loaded, stays loaded.
QFunctionPointer moduleFunction(const QString &module, const char *function);
