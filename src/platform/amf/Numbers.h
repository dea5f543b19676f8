#pragma once

#include <QString>

// Numbers travel as text. These are the conversions that both ends of the wire agree on.

/// The whole text as a decimal number: 0 for a blank text, NaN for a text that is no number.
double toNumber(QStringView text);

/// The shortest text that reads back as the same number, with no ".0" after a whole one.
QString toText(double number);

/// The number without its fraction, held to the range of int; 0 for NaN.
int toInt(double number);
