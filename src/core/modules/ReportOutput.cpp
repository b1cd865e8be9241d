/*
 * Loads the report module at most once per run and returns the same pointer ever after.
 */
#include "core/modules/ReportOutput.h"

#include "core/modules/Module.h"

ReportOutput *reportOutput(bool load)
{
    static ReportOutput *output = nullptr;
    static bool tried = false;
    // With load false and no earlier attempt, nothing is tried and nullptr is returned. A failed
    // load is never retried.
    if (!tried && load) {
        tried = true;
        output = loadModule<ReportOutput>(QStringLiteral("zorvadi_report"));
    }
    return output;
}
