/*
 * Feeds arbitrary bytes, read as UTF-8, to the HTML filter and aborts if a format is empty,
 * overlaps an earlier one, leaves the text, or carries a link or picture.
 */
#include "ui/HtmlFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    const FormattedText shown = filterHtml(QString::fromUtf8(data, qsizetype(size)));
    int end = 0;
    for (const QTextLayout::FormatRange &range : shown.formats) {
        if (range.start < end || range.length <= 0
            || range.start + range.length > shown.text.size())
            qFatal("a format lies outside its text");
        if (range.format.isAnchor() || range.format.isImageFormat())
            qFatal("a link or a picture came through");
        end = range.start + range.length;
    }
    return 0;
}
