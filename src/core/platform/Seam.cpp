/*
 * Runs the restore callback that each Seam registers when it is constructed.
 */
#include "core/platform/Seam.h"

#include <vector>

namespace
{
std::vector<std::function<void()>> &restorers()
{
    // A function-local static exists before any seam enlists, whatever the order of static
    // initialisation across files.
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

void Seams::enlist(std::function<void()> restore)
{
    restorers().push_back(std::move(restore));
}

void Seams::restoreAll()
{
    for (const std::function<void()> &restore : restorers())
        restore();
}
