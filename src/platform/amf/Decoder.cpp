/*
 * Turns a byte view into amf::Value trees by recursive descent, with take as the one place where
 * input is consumed and its bounds are checked. readValue starts in AMF0, and a switch marker
 * hands a value over to the AMF3 readers. Tables pass through readReferable, which gives them an
 * index before their content is read, and follow resolves later references to that index. Weight
 * and depth are charged along the way, for what is read as well as for what is referred to. A
 * DecodeError leaves the counters where they stood, so a Decoder is finished once it has thrown.
 */
#include "platform/amf/Decoder.h"

#include "platform/amf/Numbers.h"

#include <QStringDecoder>

#include <algorithm>

namespace amf {
namespace {

// Nested tables are read by recursion, so this bounds the stack too. Plain numbers and texts add
// no depth.
constexpr int maxDepth = 64;

// The weight is the size that the result would have with every reference written out: a
// character counts one, a value what it takes in memory. It stops references that multiply.
constexpr qsizetype maxWeight = 32 << 20;
constexpr qsizetype valueWeight = 32;

// Room is set aside only up to this many entries, as a count may lie.
constexpr quint32 trustedCount = 256;

// The lowest bit of an AMF3 header: set when the content follows, clear when the other bits are an
// index into what was read before.
constexpr quint32 isInline = 1;

/// A text as it was sent: QString::fromUtf8 would drop a byte order mark at its start.
QString utf8(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes);
    using enum QStringConverter::Flag;
    // ConvertInitialBom keeps the mark as the character U+FEFF.
    return QStringDecoder(QStringConverter::Utf8, ConvertInitialBom | Stateless).decode(bytes);
}

} // namespace

// The view does not own its bytes, so the caller keeps them alive until the last read.
Decoder::Decoder(QByteArrayView input)
    : m_rest(input)
{
    if (input.size() > maxInputSize)
        throw DecodeError("the message is too large");
}

// The length counts bytes, and so does the weight: one character sent in three bytes weighs three.
QString Decoder::readShortText()
{
    const QByteArrayView bytes = take(read<quint16>());
    addWeight(bytes.size());
    return utf8(bytes);
}

Value Decoder::readValue()
{
    // Only the tables start over. m_weight runs on, so maxWeight bounds the sum of all values that
    // one Decoder reads, those in envelope headers included.
    m_amf0Objects.clear();
    m_amf3Objects.clear();
    m_texts.clear();
    m_traits.clear();
    return readAmf0();
}

// The result points into the input and copies nothing. A 32-bit length can turn negative where
// qsizetype has 32 bits, hence the test below zero.
QByteArrayView Decoder::take(qsizetype size)
{
    if (size < 0 || size > m_rest.size())
        throw DecodeError("the message is cut short");
    const QByteArrayView taken = m_rest.first(size);
    m_rest = m_rest.sliced(size);
    return taken;
}

// Every value costs at least valueWeight, even a null of one byte: 32 << 20 divided by 32 allows
// 1,048,576 values, and the next one throws.
void Decoder::addWeight(qsizetype weight)
{
    m_weight += weight;
    if (m_weight > maxWeight)
        throw DecodeError("the message unfolds to too much data");
}

// Depth is recorded as well as checked, since readReferable works out a table's height from
// m_deepest.
void Decoder::reach(int depth)
{
    if (depth > maxDepth)
        throw DecodeError("the message is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

// Reads a table and notes what a reference to it will cost. The place is reserved first, because
// indices follow the order in which tables start, outer before inner. For an empty array inside
// another, the inner one reaches depth 2 and gets height 2 - 1 = 1, and the outer one gets 2 - 0 =
// 2.
template <class Read>
Value Decoder::readReferable(std::vector<Referable> &references, Read readContent)
{
    // An index and not a C++ reference: tables inside this one grow the vector, which may move its
    // entries.
    const size_t index = references.size();
    references.emplace_back();
    const qsizetype weightBefore = m_weight;
    // Counting from zero measures this table alone, not a deeper one read before it. The older
    // maximum is merged back below.
    const int deepestBefore = std::exchange(m_deepest, 0);

    reach(++m_depth);
    Value value = readContent();
    --m_depth;

    // The weight covers the content only. The table's own valueWeight was charged before this
    // call, and a reference pays its own in the same way.
    references[index] = {value, m_weight - weightBefore, m_deepest - m_depth, true};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

// An entry stays incomplete while its content is being read, so a reference met in that time can
// only come from inside the table itself.
Value Decoder::follow(const std::vector<Referable> &references, quint32 index)
{
    if (index >= references.size())
        throw DecodeError("a reference points nowhere");
    const Referable &target = references[index];
    if (!target.complete)
        throw DecodeError("a value contains itself");
    // The full weight is charged although the copy shares its data, as whoever walks the result
    // meets the content again. A reference to an array of ten numbers costs 320 here, besides its
    // own 32.
    addWeight(target.weight);
    // This also raises m_deepest, so the height of the enclosing table counts what its references
    // lead to.
    reach(m_depth + target.height);
    return target.value;
}

Value Decoder::readAmf0()
{
    addWeight(valueWeight);
    switch (Amf0(read<quint8>())) {
    case Amf0::Number:
        return read<double>();
    case Amf0::Boolean:
        return read<quint8>() != 0;
    case Amf0::String:
        return readShortText();
    case Amf0::LongString:
    case Amf0::Xml: {
        const QByteArrayView bytes = take(read<quint32>());
        addWeight(bytes.size());
        return utf8(bytes);
    }
    case Amf0::Null:
    case Amf0::Undefined:
    case Amf0::Unsupported:
        return {};
    case Amf0::Date: {
        const double milliseconds = read<double>();
        read<qint16>(); // The time zone, which nobody sets.
        return milliseconds;
    }
    case Amf0::Reference:
        return follow(m_amf0Objects, read<quint16>());
    case Amf0::Object:
        return readReferable(m_amf0Objects, [this] { return Value::object(readAmf0Members()); });
    case Amf0::TypedObject:
        return readReferable(m_amf0Objects, [this] {
            const QString className = readShortText();
            return Value::object(readAmf0Members(), className);
        });
    case Amf0::EcmaArray:
        read<quint32>(); // Gateways disagree on what this counts; the end marker decides.
        // Entries keep their names even when these are digits, so the numbered list stays empty.
        return readReferable(m_amf0Objects, [this] { return Value::array({}, readAmf0Members()); });
    case Amf0::StrictArray:
        return readReferable(m_amf0Objects, [this] {
            Value::List list;
            // Nothing is reserved for the count. One that is too high ends in take, when the bytes
            // run out.
            for (auto count = read<quint32>(); count > 0; --count)
                list.push_back(readAmf0());
            return Value::array(std::move(list));
        });
    // Only one value is read in AMF3. The AMF3 tables last through further switches within the
    // same readValue.
    case Amf0::SwitchToAmf3:
        return readAmf3();
    // An ObjectEnd outside a member list ends up here too.
    default:
        throw DecodeError("unknown AMF0 marker");
    }
}

Value::Members Decoder::readAmf0Members()
{
    Value::Members members;
    for (;;) {
        QString name = readShortText();
        // An empty name ends the members only together with the marker, as the bytes 00 00 09.
        // Without it, this is a member whose name is empty.
        if (name.isEmpty() && m_rest.startsWith(char(Amf0::ObjectEnd))) {
            take(1);
            return members;
        }
        members.emplace_back(std::move(name), readAmf0());
    }
}

Value Decoder::readAmf3()
{
    addWeight(valueWeight);
    const auto marker = Amf3(read<quint8>());
    switch (marker) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
        return false;
    case Amf3::True:
        return true;
    case Amf3::Integer:
        // For example, 0x1fffffff << 3 is 0xfffffff8, or -8 as qint32, and shifting that back
        // gives -1.
        return double(qint32(readU29() << 3) >> 3); // Signed, in 29 bits.
    case Amf3::Double:
        return read<double>();
    case Amf3::String:
        return readAmf3Text();
    default:
        break;
    }
    // The markers left, XmlDocument to Dictionary, begin with a header and share one reference
    // table, dates and byte arrays included. Higher ones must stop here, since readAmf3Content
    // takes any marker that it does not list for text.
    if (marker > Amf3::Dictionary)
        throw DecodeError("unknown AMF3 marker");

    const quint32 header = readU29();
    if (!(header & isInline))
        return follow(m_amf3Objects, header >> 1);
    return readReferable(m_amf3Objects, [&] { return readAmf3Content(marker, header >> 1); });
}

// The header comes without its inline bit. What remains is a count of entries, a length in bytes
// or, for an object, the bits of its traits; a date ignores it.
Value Decoder::readAmf3Content(Amf3 marker, quint32 header)
{
    switch (marker) {
    case Amf3::Date:
        return read<double>();
    case Amf3::Array: {
        Value::Members named;
        // The named entries are sent first. They need a statement of their own, because the order
        // in which arguments are evaluated is not fixed.
        readAmf3Members(named);
        return Value::array(readAmf3List(header), std::move(named));
    }
    case Amf3::Object:
        return readAmf3Object(header);
    case Amf3::IntVector:
        return readNumberVector<qint32>(header);
    case Amf3::UintVector:
        return readNumberVector<quint32>(header);
    case Amf3::DoubleVector:
        return readNumberVector<double>(header);
    case Amf3::ObjectVector:
        take(1);        // Whether its length is fixed.
        // The text is dropped but must go through readAmf3Text, as it may take an index in
        // m_texts.
        readAmf3Text(); // The class of its entries.
        return Value::array(readAmf3List(header));
    case Amf3::Dictionary:
        return readDictionary(header);
    default:
        addWeight(header);
        // Latin-1 turns each byte into one character, so no byte is lost, whatever its value.
        return marker == Amf3::ByteArray ? QString::fromLatin1(take(header)) : utf8(take(header));
    }
}

// Up to three bytes give seven bits each and a fourth gives all eight, 29 together. The bytes 0x81
// 0x00 read as 1 << 7 | 0 = 128.
quint32 Decoder::readU29()
{
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = read<quint8>();
        number = number << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | read<quint8>();
}

QString Decoder::readAmf3Text()
{
    const quint32 header = readU29();
    const quint32 sizeOrIndex = header >> 1;
    if (header & isInline) {
        // The empty text takes no index. Entering it would shift the references to all later
        // texts.
        if (sizeOrIndex == 0)
            return {};
        addWeight(sizeOrIndex);
        return m_texts.emplace_back(utf8(take(sizeOrIndex)));
    }
    if (sizeOrIndex >= m_texts.size())
        throw DecodeError("a text reference points nowhere");
    addWeight(m_texts[sizeOrIndex].size());
    return m_texts[sizeOrIndex];
}

Value::List Decoder::readAmf3List(quint32 count)
{
    Value::List list;
    list.reserve(std::min(count, trustedCount));
    for (; count > 0; --count)
        list.push_back(readAmf3());
    return list;
}

void Decoder::readAmf3Members(Value::Members &members)
{
    for (QString name = readAmf3Text(); !name.isEmpty(); name = readAmf3Text())
        members.emplace_back(std::move(name), readAmf3());
}

// From the lowest bit, the header says whether the traits are inline, externalizable and dynamic;
// the rest counts the sealed names. 0b101 is thus an inline, dynamic class with no sealed names.
const Decoder::Traits &Decoder::readTraits(quint32 header)
{
    if (!(header & isInline)) {
        if (header >> 1 >= m_traits.size())
            throw DecodeError("a traits reference points nowhere");
        return m_traits[header >> 1];
    }
    Traits traits{.className = readAmf3Text(),
                  .dynamic = (header & 4) != 0,
                  .externalizable = (header & 2) != 0};
    for (quint32 count = traits.externalizable ? 0 : header >> 3; count > 0; --count) {
        addWeight(valueWeight);
        traits.sealed.push_back(readAmf3Text());
    }
    addWeight(valueWeight);
    return m_traits.emplace_back(std::move(traits));
}

Value Decoder::readAmf3Object(quint32 header)
{
    // This reference must outlive the members read below, which may add traits of their own. It
    // does, because adding at the end of a std::deque moves no element.
    const Traits &traits = readTraits(header);
    if (traits.externalizable)
        return readExternalizable(traits.className);

    Value::Members members;
    for (const QString &name : traits.sealed) {
        // A sealed name is sent once with the traits, yet counts again for every object that uses
        // them.
        addWeight(name.size());
        members.emplace_back(name, readAmf3());
    }
    if (traits.dynamic)
        readAmf3Members(members);
    return Value::object(std::move(members), traits.className);
}

Value Decoder::readExternalizable(const QString &className)
{
    // These classes wrap a single value, which takes their place. The wrapper still holds an index
    // of its own, ahead of any that the value gets.
    if (className == u"flex.messaging.io.ArrayCollection"
        || className == u"flex.messaging.io.ArrayList"
        || className == u"flex.messaging.io.ObjectProxy") {
        return readAmf3();
    }
    // Nothing on the wire tells how long such content is, so an unknown class cannot be skipped.
    if (className != u"DSK")
        throw DecodeError("unknown externalizable class");

    // The small acknowledge: a group of fields for each of the three classes that it derives from.
    Value::Members members;
    readFlaggedFields(members, {"body", "clientId", "destination", "headers", "messageId",
                                "timestamp", "timeToLive"});
    readFlaggedFields(members, {"correlationId"});
    // With no names given, the values are read past and dropped.
    readFlaggedFields(members, {});
    return Value::object(std::move(members), className);
}

// Flag bytes, of which the top bit announces another, then a value for every other bit that is set.
void Decoder::readFlaggedFields(Value::Members &members, std::initializer_list<const char *> names)
{
    constexpr size_t fieldsPerByte = 7;
    QByteArray flags;
    do {
        flags.append(take(1));
    } while (flags.back() & 0x80);

    // The flags 0x81 0x01 announce two values: field 0, and field 7 from the second byte. With
    // seven names, the latter is read, to keep the position right, but not stored.
    for (size_t field = 0; field < flags.size() * fieldsPerByte; ++field) {
        if (!(flags.at(field / fieldsPerByte) >> field % fieldsPerByte & 1))
            continue;
        Value value = readAmf3();
        if (field < names.size())
            members.emplace_back(names.begin()[field], std::move(value));
    }
}

template <class Number>
Value Decoder::readNumberVector(quint32 count)
{
    take(1); // Whether its length is fixed.
    Value::List list;
    for (; count > 0; --count) {
        // The entries carry no markers and bypass readAmf3, so their weight is charged here.
        addWeight(valueWeight);
        list.emplace_back(double(read<Number>()));
    }
    return Value::array(std::move(list));
}

Value Decoder::readDictionary(quint32 count)
{
    take(1); // Whether its keys are weak.
    Value::Members members;
    for (; count > 0; --count) {
        const Value key = readAmf3();
        Value value = readAmf3();
        // A key that is neither text nor number loses its entry, though both halves have been
        // read. The number 1 becomes the name "1".
        if (key.text() || key.number())
            members.emplace_back(key.text() ? *key.text() : toText(*key.number()),
                                 std::move(value));
    }
    return Value::object(std::move(members));
}

} // namespace amf
