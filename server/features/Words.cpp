#include "server/features/Words.h"

#include "server/content/Content.h"

#include <QRegularExpression>

namespace server {

bool swears(const QString &text)
{
    // Only at the start of a word, so that innocent words may contain one.
    static const QRegularExpression words("\\b(" + content().texts.swearWords.join(u'|') + ")",
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

QString lineToHtml(const QString &text)
{
    constexpr qsizetype longestLine = 300;
    return text.simplified().left(longestLine).toHtmlEscaped();
}

} // namespace server
