// The round detail's body reader on any bytes, as the collector reads them once they are opened:
// see RoundDetailCheck.h for what is checked. Input: the body itself.

#include "RoundDetailCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundDetailBody(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
