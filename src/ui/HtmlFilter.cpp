/*
 * Reads the HTML once from front to back and gathers plain text, with format ranges beside it.
 * Tags change the current bold, italic, underline and colour. Before such a change, endRun()
 * closes the stretch of text written so far under the old state, so each range gets the look that
 * held while its text was added.
 */
#include "ui/HtmlFilter.h"

#include <QRegularExpression>

namespace {

class Filter
{
public:
    FormattedText run(QStringView html)
    {
        while (!html.isEmpty()) {
            qsizetype taken = html.front() == u'<'   ? takeTag(html)
                              : html.front() == u'&' ? takeEntity(html)
                                                     : 0;
            // Neither a tag nor an entity: the character is text. Taking at least one each time is
            // what ends the loop.
            if (taken == 0) {
                m_result.text += html.front();
                taken = 1;
            }
            html = html.sliced(taken);
        }
        // Stops at the start of the open run, because ranges already stored count on the text
        // before it.
        while (m_result.text.size() > m_runStart && m_result.text.endsWith('\n'))
            m_result.text.chop(1);
        endRun();
        return m_result;
    }

private:
    /// The length of the tag at the start, or 0 where the "<" is just a character.
    qsizetype takeTag(QStringView html)
    {
        const bool closing = html.startsWith(u"</");
        const QStringView rest = html.sliced(closing ? 2 : 1);
        const qsizetype end = rest.indexOf(u'>');
        // The search comes first: a ">" found means that `rest` has a first character. In "a < b >
        // c" a space follows the "<", so it stays text.
        if (end < 0 || !rest.front().isLetter())
            return 0;
        // Stops at the first character that is no letter or digit, so "<br/>" gives "br".
        const auto nameEnd =
            std::ranges::find_if_not(rest, [](QChar c) { return c.isLetterOrNumber(); });
        apply(QStringView(rest.begin(), nameEnd).toString().toLower(), closing, rest.first(end));
        return html.size() - rest.size() + end + 1;
    }

    qsizetype takeEntity(QStringView html)
    {
        static const QHash<QString, char32_t> named{{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                    {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xa0}};
        // The short window keeps a lone "&" from pairing with a semicolon far behind it.
        const qsizetype end = html.left(10).indexOf(u';');
        if (end < 2)
            return 0;
        const QStringView name = html.sliced(1, end - 1);
        // An unknown name or a bad number gives 0, which is not printable, so "&foo;" stays as
        // written.
        const char32_t character = name.startsWith(u"#x")  ? name.sliced(2).toUInt(nullptr, 16)
                                   : name.startsWith(u'#') ? name.sliced(1).toUInt()
                                                           : named.value(name.toString());
        if (character > QChar::LastValidCodePoint || !QChar::isPrint(character))
            return 0;
        // Goes straight into the text and is not read again, so "&lt;b&gt;" shows as "<b>" and
        // makes nothing bold.
        m_result.text += QString::fromUcs4(&character, 1);
        return end + 1;
    }

    void apply(const QString &name, bool closing, QStringView tag)
    {
        if (name == u"br") {
            m_result.text += '\n';
        } else if (name == u"p" || name == u"ul" || name == u"li") {
            // Opening and closing tags share this, and a line already ended is not ended twice:
            // "<p>a</p><p>b</p>" gives "a", a break, "b" and a last break that run() trims.
            if (!m_result.text.isEmpty() && !m_result.text.endsWith('\n'))
                m_result.text += '\n';
            if (name == u"li" && !closing)
                m_result.text += u"• ";
        } else if (name == u"font") {
            endRun();
            // A font tag without a usable colour pushes the one around it, so that its closing tag
            // has an entry of its own to remove.
            if (!closing)
                m_colours.append(colourOf(tag));
            else if (!m_colours.isEmpty())
                m_colours.removeLast();
        } else if (name == u"b" || name == u"i" || name == u"u") {
            endRun();
            int &depth = name == u"b" ? m_bold : name == u"i" ? m_italic : m_underline;
            // Counts nesting, so "<b><b>x</b>y</b>" keeps y bold. A stray closing tag stops at 0
            // and cannot cancel a later opening one.
            depth = std::max(depth + (closing ? -1 : 1), 0);
        }
    }

    QColor colourOf(QStringView tag) const
    {
        static const QRegularExpression attribute(
            R"(\bcolor\s*=\s*["']?(#[0-9a-f]{6}\b|#[0-9a-f]{3}\b|[a-z]+))",
            QRegularExpression::CaseInsensitiveOption);
        const QColor colour = QColor::fromString(attribute.match(tag.toString()).captured(1));
        // A colour that is unknown or fully transparent would hide the text or mean nothing, so
        // the surrounding one goes on.
        return colour.isValid() && colour.alpha() > 0 ? colour : currentColour();
    }

    QColor currentColour() const { return m_colours.isEmpty() ? QColor() : m_colours.last(); }

    void endRun()
    {
        QTextCharFormat format;
        if (m_bold)
            format.setFontWeight(QFont::Bold);
        if (m_italic)
            format.setFontItalic(true);
        if (m_underline)
            format.setFontUnderline(true);
        if (currentColour().isValid())
            format.setForeground(currentColour());

        const int end = int(m_result.text.size());
        // An empty or plain stretch needs no range: "a<b>bc</b>d" stores one, from 1 with length
        // 2.
        if (end > m_runStart && !format.isEmpty())
            m_result.formats.append({m_runStart, end - m_runStart, format});
        m_runStart = end;
    }

    FormattedText m_result;
    int m_runStart = 0;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    QList<QColor> m_colours;
};

} // namespace

FormattedText filterHtml(QStringView html)
{
    return Filter().run(html);
}
