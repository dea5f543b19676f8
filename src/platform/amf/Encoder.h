#pragma once

#include "platform/amf/Value.h"

#include <QByteArray>

namespace amf {

/// The value in AMF3, with objects written as dynamic ones and repeated texts as references.
QByteArray encodeAmf3(const Value &value);

} // namespace amf
