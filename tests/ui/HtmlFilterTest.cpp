/*
 * Feeds HTML to filterHtml and checks the plain text and the format ranges, which count positions
 * in that text and not in the HTML.
 */
#include "ui/HtmlFilter.h"

#include "support/Printers.h"

namespace {

TEST(HtmlFilter, KeepsTheWordsAndDropsWhatCouldLoadAnything)
{
    // Entities are decoded once, so "&amp;lt;" ends as "&lt;", and one that is unknown or stands
    // for no character stays as written.
    const std::pair<QString, QString> cases[] = {
        {"Hail <img src='http://evil/x.png'>Caesar", "Hail Caesar"},
        {"<a href=\"file:///etc/passwd\">link</a>", "link"},
        {"one<br>two<BR/>three", "one\ntwo\nthree"},
        {"<p>Do:</p><ul><li>this</li><li>that</li></ul>", "Do:\n• this\n• that"},
        {"1 < 2 and 3 > 2 <3", "1 < 2 and 3 > 2 <3"},
        {"&lt;img src=x&gt; &amp;lt; &#65;&#x42; &bogus; &#0;", "<img src=x> &lt; AB &bogus; &#0;"},
        {"unfinished <b", "unfinished <b"},
        {"<", "<"},
    };
    for (const auto &[html, text] : cases)
        EXPECT_EQ(filterHtml(html).text, text);
}

TEST(HtmlFilter, FormatsNestAndAFontKeepsOnlyItsColour)
{
    const FormattedText shown =
        filterHtml(u"</b>a<font size='99' color='#FF0000'>b<b>c</b></font>d");
    EXPECT_EQ(shown.text, "abcd");
    ASSERT_EQ(shown.formats.size(), 2);
    EXPECT_EQ(shown.formats[0].start, 1);
    EXPECT_EQ(shown.formats[0].format.properties().size(), 1);
    // The second range is the "c" alone, and it carries the red of the font around it as well as
    // its own bold.
    EXPECT_EQ(shown.formats[1].length, 1);
    EXPECT_EQ(shown.formats[1].format.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(shown.formats[1].format.fontWeight(), QFont::Bold);
}

} // namespace
