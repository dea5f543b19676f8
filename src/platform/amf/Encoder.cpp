/*
 * Writes a Value tree as AMF3, with one Encoder for each encodeAmf3 call. write picks the marker
 * by the kind of value, and writeTable calls it back for every entry that it keeps. Besides the
 * bytes, the only state is m_texts, which numbers the texts already written; tables are written
 * out in full each time.
 */
#include "platform/amf/Encoder.h"

#include "platform/amf/Markers.h"

#include <QHash>
#include <QtEndian>

namespace amf {
namespace {

class Encoder
{
public:
    QByteArray bytes;

    void write(const Value &value)
    {
        if (const bool *flag = value.flag()) {
            writeMarker(*flag ? Amf3::True : Amf3::False);
        } else if (const double *number = value.number()) {
            writeMarker(Amf3::Double);
            bytes.resize(bytes.size() + sizeof(double));
            qToBigEndian(*number, bytes.end() - sizeof(double));
        } else if (const QString *text = value.text()) {
            writeMarker(Amf3::String);
            writeText(*text);
        } else if (const Table *table = value.table()) {
            writeTable(*table);
        } else {
            writeMarker(Amf3::Null);
        }
    }

private:
    void writeMarker(Amf3 marker) { bytes.append(char(marker)); }

    // The counterpart of Decoder::readU29. For 128, number >> 14 is 0 and is left out, number >> 7
    // gives 0x81, and the last byte is 0x00.
    void writeU29(quint32 number)
    {
        const bool takesFourBytes = number >= 1 << 21;
        const int lastBits = takesFourBytes ? 8 : 7;
        for (int shift = takesFourBytes ? 22 : 14; shift >= lastBits; shift -= 7) {
            if (takesFourBytes || number >> shift)
                bytes.append(char(number >> shift | 0x80));
        }
        bytes.append(char(number & ((1 << lastBits) - 1)));
    }

    void writeText(const QString &text)
    {
        if (const auto known = m_texts.constFind(text); known != m_texts.cend()) {
            writeU29(*known << 1);
            return;
        }
        // The index is the count before the insertion. The empty text gets none, just as in the
        // decoder's table.
        if (!text.isEmpty())
            m_texts.insert(text, m_texts.size());
        const QByteArray utf8 = text.toUtf8();
        writeU29(utf8.size() << 1 | 1);
        bytes.append(utf8);
    }

    void writeTable(const Table &table)
    {
        // From the lowest bit: object inline, traits inline, not externalizable, dynamic, and no
        // sealed names.
        constexpr quint32 inlineDynamicTraits = 0b1011;
        writeMarker(table.isArray ? Amf3::Array : Amf3::Object);
        writeU29(table.isArray ? table.numbered.size() << 1 | 1 : inlineDynamicTraits);
        if (!table.isArray)
            writeText(table.className);

        for (const auto &[name, value] : table.named) {
            if (name.isEmpty()) // The empty name ends the members.
                continue;
            writeText(name);
            write(value);
        }
        // Needed even without members, as the numbered entries of an array start only after it.
        writeText({});
        for (const Value &value : table.numbered)
            write(value);
    }

    QHash<QString, quint32> m_texts;
};

} // namespace

QByteArray encodeAmf3(const Value &value)
{
    Encoder encoder;
    encoder.write(value);
    return encoder.bytes;
}

} // namespace amf
