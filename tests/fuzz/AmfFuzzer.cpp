#include "platform/amf/Messages.h"

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    amf::decodeRequest(bytes);
    const amf::Reply reply = amf::decodeReply(bytes);

    // Whatever was read can be written again, and does not grow by that.
    const QByteArray written = amf::encodeReply({}, reply);
    const amf::Reply again = amf::decodeReply(written);
    if (!again.fault && amf::encodeReply({}, again).size() > written.size())
        qFatal("a reply grew on its way through the codec");
    return 0;
}
