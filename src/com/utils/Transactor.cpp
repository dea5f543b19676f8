#include "com/utils/Transactor.h"

#include "com/utils/Shell.h"

void Transactor::transactEventObj(const CallResult &reply)
{
    shell().deactivateLoading();
    emit result(reply);
}

#include "moc_Transactor.cpp"
