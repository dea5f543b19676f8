/*
 * Overloads of PrintTo that GoogleTest picks by argument type, so a failed comparison shows
 * readable text, a colour's name or a field's value.
 */
#pragma once

#include "platform/Field.h"

#include <QColor>
#include <gmock/gmock.h>

// How failed expectations show Qt's types.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name().toStdString();
}

template <class T>
void PrintTo(const Field<T> &field, std::ostream *out)
{
    *out << testing::PrintToString(*field);
}
