#pragma once

#include "platform/amf/Value.h"

#include <QByteArray>

#include <optional>

// The remoting envelopes: one call in a request, one answer in a reply.
namespace amf {

inline constexpr char contentType[] = "application/x-amf";

struct Request
{
    QString destination;
    QString source;
    QString operation;
    Value::List arguments;
    QString messageId;
    QString responseUri = QStringLiteral("/1");
};

struct Fault
{
    QString code;
    QString description;
};

/// The procedure's result, or the fault that came in its place.
struct Reply
{
    Value result;
    std::optional<Fault> fault;
};

QByteArray encodeRequest(const Request &request);
/// Nothing when the bytes are no remoting request.
std::optional<Request> decodeRequest(QByteArrayView bytes);

QByteArray encodeReply(const Request &request, const Reply &reply);
/// Bytes that do not decode give a fault too.
Reply decodeReply(QByteArrayView bytes);

} // namespace amf
