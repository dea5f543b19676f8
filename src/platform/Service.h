#pragma once

#include "platform/PlatformError.h"

#include <QObject>

/// A service of the phone. Each service class is also its own stub: as it stands it is not
/// supported and its operations throw. A platform overrides those that it has.
class Service : public QObject
{
public:
    virtual bool isSupported() const { return false; }

protected:
    [[noreturn]] static void unsupported() { throw PlatformError("not supported"); }
};
