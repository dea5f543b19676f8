/*
 * Defines the category behind trace, with debug lines off by default.
 */
#include "platform/Trace.h"

Q_LOGGING_CATEGORY(traceCategory, "zeva.trace", QtWarningMsg)
