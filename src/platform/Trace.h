#pragma once

#include <QLoggingCategory>

/// Developer traces, which the player never sees: QT_LOGGING_RULES="zeva.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(traceCategory)

inline void trace(const QString &line)
{
    qCDebug(traceCategory).noquote() << line;
}
