#pragma once

#include "platform/amf/Value.h"

#include <QVariant>

namespace server {

/// Texts, numbers, flags and lists of texts; anything else becomes an invalid variant.
QVariantList argumentsFromWire(const amf::Value::List &arguments);

amf::Value replyToWire(const QVariant &reply);

} // namespace server
