/*
 * Keeps the one Shell that shell() hands out. It must be built before the first call and outlive
 * the last, which the asserts check in debug builds only.
 */
#include "com/utils/Shell.h"

#include "platform/Trace.h"

namespace {

Shell *current = nullptr;

} // namespace

Shell::Shell()
{
    Q_ASSERT(!current);
    current = this;
}

Shell::~Shell()
{
    current = nullptr;
}

void Shell::showServerProblem()
{
    trace("Showing the connection alert");
    showAlert(serverProblemTitle, "It appears we are unable to retrieve your "
                                  "information, please try again shortly as we may be updating!");
}

Shell &shell()
{
    Q_ASSERT(current);
    return *current;
}
