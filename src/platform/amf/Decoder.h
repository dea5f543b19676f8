#pragma once

#include "platform/amf/Markers.h"
#include "platform/amf/Value.h"

#include <QByteArrayView>
#include <QtEndian>

#include <deque>
#include <stdexcept>

namespace amf {

struct DecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads AMF0 and AMF3 from untrusted bytes in bounded time and memory, or throws DecodeError.
/// A date reads as its milliseconds, XML as its text and a byte array as Latin-1 text.
class Decoder
{
public:
    static constexpr qsizetype maxInputSize = 8 << 20;

    explicit Decoder(QByteArrayView input);

    template <class Number>
    Number read()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }
    QString readShortText();

    /// One AMF0 value, which may switch to AMF3. Its references start afresh.
    Value readValue();

private:
    /// A table that later values may refer to, with what it would cost to write it out again.
    struct Referable
    {
        Value value;
        qsizetype weight = 0;
        int height = 0;
        bool complete = false;
    };
    struct Traits
    {
        QString className;
        std::vector<QString> sealed;
        bool dynamic = false;
        bool externalizable = false;
    };

    QByteArrayView take(qsizetype size);
    void addWeight(qsizetype weight);
    void reach(int depth);
    template <class Read>
    Value readReferable(std::vector<Referable> &references, Read readContent);
    Value follow(const std::vector<Referable> &references, quint32 index);

    Value readAmf0();
    Value::Members readAmf0Members();

    Value readAmf3();
    Value readAmf3Content(Amf3 marker, quint32 header);
    quint32 readU29();
    QString readAmf3Text();
    Value::List readAmf3List(quint32 count);
    void readAmf3Members(Value::Members &members);
    const Traits &readTraits(quint32 header);
    Value readAmf3Object(quint32 header);
    Value readExternalizable(const QString &className);
    void readFlaggedFields(Value::Members &members, std::initializer_list<const char *> names);
    template <class Number>
    Value readNumberVector(quint32 count);
    Value readDictionary(quint32 count);

    QByteArrayView m_rest;
    qsizetype m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
    std::vector<Referable> m_amf0Objects;
    std::vector<Referable> m_amf3Objects;
    std::vector<QString> m_texts;
    std::deque<Traits> m_traits;
};

} // namespace amf
