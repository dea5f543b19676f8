/*
 * Names the marker bytes that tell what follows on the wire.
 */
#pragma once

#include <QtGlobal>

namespace amf {

enum class Amf0 : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    Xml = 15,
    TypedObject = 16,
    SwitchToAmf3 = 17,
};

// The order gives the numbers, 0 to 17, and Decoder::readAmf3 rejects whatever lies above
// Dictionary.
enum class Amf3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

} // namespace amf
