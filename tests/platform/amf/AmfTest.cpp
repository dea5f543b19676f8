/*
 * Runs the AMF decoder and encoder over captured samples and hand-built bytes. Decoded values pass
 * through toJson and then written, so that whole trees can be compared as compact text. Replies go
 * through decodeReply, which reports bad input as a fault, while hand-built bytes go through
 * decoded, where bad input throws. The request test decodes a capture, encodes the result and
 * decodes that again, so it exercises both directions.
 */
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"
#include "platform/amf/Messages.h"
#include "support/Printers.h"
#include "support/Samples.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A mixed array is an object whose numbered entries have the keys "0", "1" and so on.
QJsonValue toJson(const amf::Value &value)
{
    if (value.flag())
        return *value.flag();
    if (value.number())
        return *value.number();
    if (value.text())
        return *value.text();
    // Whatever is neither a flag, a number, a text nor a table becomes JSON null.
    if (!value.table())
        return {};
    QJsonArray list;
    QJsonObject map;
    // Both forms are filled, because the return below picks the list only for an array without
    // named entries. One name is enough to turn [5] into an object with "0":5 in it, and a name
    // equal to such a number replaces its entry.
    for (const amf::Value &entry : value.table()->numbered) {
        map[QString::number(list.size())] = toJson(entry);
        list.append(toJson(entry));
    }
    for (const auto &[name, entry] : value.table()->named)
        map[name] = toJson(entry);
    return value.table()->isArray && value.table()->named.empty() ? QJsonValue(list) : map;
}

QString written(const QJsonValue &value)
{
    // QJsonDocument takes only an array or an object at its top, so the value is wrapped in an
    // array and the two brackets are cut off again: ["hi"] becomes "hi", quotes included.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

amf::Value decoded(const QByteArray &bytes)
{
    return amf::Decoder(bytes).readValue();
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

TEST(Amf, EverySampleDecodesToItsStatedValue)
{
    const QFileInfoList cases = samples().entryInfoList({"*.json"});
    // With no samples found, the loop below would pass without checking anything.
    ASSERT_GT(cases.size(), 10);
    for (const QFileInfo &file : cases) {
        SCOPED_TRACE(file.baseName().toStdString());
        const QJsonObject stated = QJsonDocument::fromJson(sample(file.fileName())).object();
        const amf::Reply reply = amf::decodeReply(sample(file.baseName() + ".reply.bin"));

        ASSERT_EQ(reply.fault.has_value(), stated["outcome"] == "fault");
        if (reply.fault) {
            // The stated code may be a number or a string in the JSON, and toVariant gives the
            // text of either.
            EXPECT_EQ(reply.fault->code, stated["value"]["faultCode"].toVariant().toString());
            EXPECT_EQ(reply.fault->description, stated["value"]["faultString"].toString());
        } else if (stated.contains("value")) {
            EXPECT_EQ(written(toJson(reply.result)), written(stated["value"]));
        } else {
            // A sample that states no value is checked by its number of entries alone.
            EXPECT_EQ(reply.result["ITEMS"].table()->numbered.size(), 152);
        }
    }
}

TEST(Amf, OurRequestReadsLikeTheCapturedOne)
{
    const QByteArray captured = sample("arguments.request.bin");
    const auto theirs = amf::decodeRequest(captured);
    ASSERT_TRUE(theirs);
    const QByteArray encoded = amf::encodeRequest(*theirs);
    const auto ours = amf::decodeRequest(encoded);
    ASSERT_TRUE(ours);

    constexpr int envelopeHead = 16;
    EXPECT_EQ(encoded.first(envelopeHead), captured.first(envelopeHead));
    // The four bytes after the head hold the length of what follows. They are left out of the
    // comparison with the capture and checked below against our own size instead.
    EXPECT_EQ(encoded.mid(envelopeHead + 4, 7), captured.mid(envelopeHead + 4, 7));
    EXPECT_EQ(qFromBigEndian<quint32>(encoded.data() + envelopeHead),
              encoded.size() - envelopeHead - 4);
    EXPECT_EQ(QStringList({ours->destination, ours->source, ours->operation}),
              QStringList({"amfphp", "ZEVAService", "echoArgs"}));
    EXPECT_EQ(written(toJson(amf::Value::array(ours->arguments))),
              R"(["Spartacüs","",12.5,true,["11","12","11"],[]])");
}

TEST(Amf, TextsOfEveryLengthClassSurviveEncoding)
{
    // AMF3 stores a length doubled plus one, in groups of seven bits. So 63 is the last length to
    // fit one byte, 8191 the last to fit two, and 1 << 20 the first to need four.
    for (const int length : {0, 63, 64, 8191, 8192, 1 << 20, (1 << 20) + 77}) {
        const QString text(length, 'x');
        EXPECT_EQ(*decoded('\x11' + amf::encodeAmf3(text)).text(), text) << length;
    }
}

TEST(Amf, ATextKeepsTheByteOrderMarksAtItsStart)
{
    const QString bom(QChar(0xfeff));
    // Two marks of three bytes and two letters make 8 bytes, which AMF3 writes as 8 * 2 + 1 =
    // 0x11.
    const QByteArray bytes = hex("efbbbfefbbbf") + "hi";
    const std::pair<const char *, QByteArray> cases[] = {
        {"AMF0", hex("020008") + bytes},     {"long AMF0", hex("0c00000008") + bytes},
        {"XML", hex("0f00000008") + bytes},  {"AMF3", hex("110611") + bytes},
        {"AMF3 XML", hex("110b11") + bytes},
    };
    for (const auto &[kind, encoded] : cases)
        EXPECT_EQ(*decoded(encoded).text(), bom + bom + "hi") << kind;

    // A key, and a text sent again by reference.
    const amf::Value array = decoded(hex("11090311") + bytes + hex("0600010600"));
    ASSERT_TRUE(array.table());
    EXPECT_EQ(array.table()->named.at(0).first, bom + bom + "hi");
    EXPECT_EQ(*array.table()->named.at(0).second.text(), bom + bom + "hi");
    EXPECT_EQ(*array.table()->numbered.at(0).text(), bom + bom + "hi");
}

TEST(Amf, ReadsTheRarerTypes)
{
    const QByteArray collection = hex("110a0743") + "flex.messaging.io.ArrayCollection";
    const std::pair<QByteArray, const char *> cases[] = {
        {hex("1104ffffffff"), "-1"},
        {hex("1108014059000000000000"), "100"},
        {hex("0b40590000000000000000"), "100"},
        {hex("0c000000026869"), R"("hi")"},
        {hex("110d0500ffffffff00000002"), "[-1,2]"},
        {hex("1110030001060361"), R"(["a"])"},
        {hex("111103000401060361"), R"({"1":"a"})"},
        {collection + hex("0903010405"), "[5]"},
    };
    for (const auto &[bytes, expected] : cases)
        EXPECT_EQ(written(toJson(decoded(bytes))), expected) << bytes.toHex().data();
}

TEST(Amf, BadBytesGiveAnError)
{
    // Each array holds the one before it twice, so 40 of them unfold to 2^40 values.
    QByteArray doubling = hex("110951010901"
                              "01");
    // The outer array takes reference number 0, so the inner ones count from 1. Up to 39 the
    // doubled number stays below 128 and fits in one byte.
    for (char earlier = 1; earlier < 40; ++earlier)
        doubling += hex("090501") + (QByteArray("\x09") + char(earlier << 1)).repeated(2);

    // The text that is referred to often would unfold to 16383 times 16383 characters, about 268
    // million, from some 49 KB of input.
    const std::pair<const char *, QByteArray> cases[] = {
        {"a length beyond the input", hex("1106ffffffff41")},
        {"a count beyond the input", hex("0affffffff05")},
        {"deep nesting", hex("11") + hex("090301").repeated(100'000) + hex("01")},
        {"a cycle", hex("110903010900")},
        {"a reference to nothing", hex("110602")},
        {"references that multiply", doubling},
        {"one long text referred to often",
         hex("110981ff7f010681ff7f") + QByteArray(16383, 'x') + hex("0600").repeated(16382)},
        {"an unknown externalizable class", hex("110a070358")},
        {"an oversized body", QByteArray(amf::Decoder::maxInputSize + 1, '\5')},
    };
    for (const auto &bad : cases)
        EXPECT_THROW(decoded(bad.second), amf::DecodeError) << bad.first;

    const QByteArray whole = sample("references.reply.bin");
    // The cuts run from nothing up to one byte short of the whole, and an exception here would
    // fail the test as much as a missing fault.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_TRUE(amf::decodeReply(whole.first(size)).fault) << "cut at " << size;
}

} // namespace
