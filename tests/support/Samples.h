#pragma once

#include <QDir>

/// HTTP bodies captured from independent gateways, each with a JSON file that says what it holds.
inline QDir samples()
{
    return {SOURCE_DIR "tests/platform/amf/samples"};
}

inline QByteArray sample(const QString &fileName)
{
    QFile file(samples().filePath(fileName));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}
