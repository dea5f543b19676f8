#pragma once

#include <QRegularExpression>

// What a gladiator or a ludus may be called. The fields let the player type nothing else, and the
// server takes every name that they let through.
namespace rules {

struct NameRule
{
    qsizetype shortest;
    qsizetype longest;
};

inline constexpr NameRule gladiatorName{3, 20};
inline constexpr NameRule ludusName{1, 24};

/// Names travel in lists joined by "," and ":" and inside HTML, so they hold only letters and
/// digits, and after one of those a blank, an apostrophe or a hyphen, but never two blanks
/// together. Every beginning of a name has that form too, so a field can refuse each key that
/// breaks it.
const QRegularExpression &nameForm();

bool isName(const QString &name, NameRule rule);

} // namespace rules
