/*
 * Builds and reads the envelopes of a remote call and its answer. The encoders make a message
 * object, turn it into AMF3 and let envelope put the AMF0 frame around it; the decoders go back
 * through firstBody. A reply is tied to its request by responseUri, to which its target adds a
 * suffix for result or fault, and by messageId, which returns as correlationId. Both decoders
 * catch DecodeError, so malformed bytes give an empty optional or a fault.
 */
#include "platform/amf/Messages.h"

#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"
#include "platform/amf/Numbers.h"

#include <QDataStream>
#include <QIODevice>

namespace amf {
namespace {

constexpr QStringView remotingMessage = u"flex.messaging.messages.RemotingMessage";
constexpr QStringView acknowledgeMessage = u"flex.messaging.messages.AcknowledgeMessage";
constexpr QStringView errorMessage = u"flex.messaging.messages.ErrorMessage";

struct Body
{
    QString target;
    QString response;
    Value value;
};

QByteArray envelope(const QString &target, const QString &response, const QByteArray &content)
{
    constexpr quint16 version = 3;
    constexpr quint16 headerCount = 0;
    constexpr quint16 bodyCount = 1;

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, which is the order that Decoder::read
    // expects.
    stream << version << headerCount << bodyCount;
    for (const QByteArray &uri : {target.toUtf8(), response.toUtf8()}) {
        stream << quint16(uri.size());
        // Raw, because the stream would put a 32-bit length in front, where this field has one of
        // 16 bits.
        stream.writeRawData(uri.data(), quint16(uri.size()));
    }
    stream << content; // Written with its 32-bit length in front.
    return bytes;
}

// Neither the version nor the length fields are read: gateways fill them in loosely.
Body firstBody(QByteArrayView bytes)
{
    Decoder decoder(bytes);
    decoder.read<quint16>();
    for (auto headers = decoder.read<quint16>(); headers > 0; --headers) {
        decoder.readShortText();
        decoder.read<quint8>(); // Whether it must be understood.
        decoder.read<quint32>();
        // Decoded only to find where the header ends.
        decoder.readValue();
    }
    if (decoder.read<quint16>() == 0)
        throw DecodeError("the envelope is empty");

    // Braced initializers run from left to right, so the target is read before the response, as
    // sent.
    Body body{.target = decoder.readShortText(), .response = decoder.readShortText()};
    decoder.read<quint32>();
    body.value = decoder.readValue();
    return body;
}

// An id sent as the number 7 reads as "7". A null, a flag or a table gives an empty text.
QString textOf(const Value &value)
{
    if (const double *number = value.number())
        return toText(*number);
    return value.text() ? *value.text() : QString();
}

QString classOf(const Value &value)
{
    return value.table() ? value.table()->className : QString();
}

} // namespace

QByteArray encodeRequest(const Request &request)
{
    const Value message = Value::object({{"body", Value::array(request.arguments)},
                                         {"clientId", {}},
                                         {"destination", request.destination},
                                         {"headers", Value::object({})},
                                         {"messageId", request.messageId},
                                         {"operation", request.operation},
                                         {"source", request.source},
                                         {"timeToLive", 0.0},
                                         {"timestamp", 0.0}},
                                        remotingMessage.toString());
    // The marker of a strict array and its 32-bit count of one. The size 4 is spelled out because
    // the literal starts with a zero byte.
    const QByteArray arrayOfOne = QByteArray(1, char(Amf0::StrictArray)).append("\0\0\0\1", 4);
    return envelope("null", request.responseUri,
                    arrayOfOne + char(Amf0::SwitchToAmf3) + encodeAmf3(message));
}

std::optional<Request> decodeRequest(QByteArrayView bytes)
try {
    const Body body = firstBody(bytes);
    const Table *messages = body.value.table();
    if (!messages || messages->numbered.empty())
        return {};
    const Value &message = messages->numbered.front();
    // The test of the body also covers the table() that is dereferenced for the arguments below.
    if (classOf(message) != remotingMessage || !message["body"].table())
        return {};
    return Request{.destination = textOf(message["destination"]),
                   .source = textOf(message["source"]),
                   .operation = textOf(message["operation"]),
                   .arguments = message["body"].table()->numbered,
                   .messageId = textOf(message["messageId"]),
                   .responseUri = body.response};
} catch (const DecodeError &) {
    return {};
}

QByteArray encodeReply(const Request &request, const Reply &reply)
{
    Value::Members members{{"correlationId", request.messageId}};
    if (reply.fault) {
        members.emplace_back("faultCode", reply.fault->code);
        members.emplace_back("faultString", reply.fault->description);
    } else {
        members.emplace_back("body", reply.result);
    }
    const QStringView className = reply.fault ? errorMessage : acknowledgeMessage;
    // The message is the body itself here, while a request puts it into an array of one.
    return envelope(request.responseUri + (reply.fault ? "/onStatus" : "/onResult"), "null",
                    char(Amf0::SwitchToAmf3)
                        + encodeAmf3(Value::object(std::move(members), className.toString())));
}

Reply decodeReply(QByteArrayView bytes)
try {
    const Body body = firstBody(bytes);
    // Fields that are absent, or a body that is no table, read as null and so become empty texts.
    if (body.target.endsWith(u"/onStatus"))
        return {.fault = Fault{textOf(body.value["faultCode"]), textOf(body.value["faultString"])}};
    if (!body.target.endsWith(u"/onResult"))
        throw DecodeError("the envelope answers no call");

    const QString className = classOf(body.value);
    // Only an acknowledgement carries the result in its "body". Any other value is taken for the
    // result itself.
    const bool isAcknowledge = className == acknowledgeMessage || className == u"DSK";
    return {.result = isAcknowledge ? body.value["body"] : body.value};
} catch (const DecodeError &error) {
    return {.fault = Fault{"Client.Decoding", error.what()}};
}

} // namespace amf
