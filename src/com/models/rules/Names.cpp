#include "com/models/rules/Names.h"

namespace rules {

const QRegularExpression &nameForm()
{
    static const QRegularExpression form(R"((?:[\p{L}\p{N}](?:[\p{L}\p{N}'\-]| (?! ))*)?)");
    return form;
}

bool isName(const QString &name, NameRule rule)
{
    static const QRegularExpression whole(
        QRegularExpression::anchoredPattern(nameForm().pattern()));
    return name.size() >= rule.shortest && name.size() <= rule.longest
           && whole.match(name).hasMatch();
}

} // namespace rules
