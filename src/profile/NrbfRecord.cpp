/*
 * Answers the questions about primitive kinds that the reader, the writer and the save decoder
 * share. A raw code has to pass isNrbfPrimitive before it is cast to the enum; the size then
 * decides how many bytes are read or written, and the name goes into error messages.
 */
#include "profile/NrbfRecord.hpp"

namespace game {

bool isNrbfPrimitive(std::uint8_t code) {
    // 4 is unused by the format; 17 (Null) and 18 (String) never describe a stored member value.
    return code >= 1 && code <= 16 && code != 4;
}

std::size_t nrbfFixedSize(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
        return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
        return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single:
        return 4;
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime:
        return 8;
    // Zero is no usable length here: readValue and NrbfWriter::write branch on these two kinds
    // before they ask for a size.
    case NrbfPrimitive::Char:
    case NrbfPrimitive::Decimal:
        return 0;
    }
    return 0;
}

const char* nrbfPrimitiveName(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean:
        return "Boolean";
    case NrbfPrimitive::Byte:
        return "Byte";
    case NrbfPrimitive::Char:
        return "Char";
    case NrbfPrimitive::Decimal:
        return "Decimal";
    case NrbfPrimitive::Double:
        return "Double";
    case NrbfPrimitive::Int16:
        return "Int16";
    case NrbfPrimitive::Int32:
        return "Int32";
    case NrbfPrimitive::Int64:
        return "Int64";
    case NrbfPrimitive::SByte:
        return "SByte";
    case NrbfPrimitive::Single:
        return "Single";
    case NrbfPrimitive::TimeSpan:
        return "TimeSpan";
    case NrbfPrimitive::DateTime:
        return "DateTime";
    case NrbfPrimitive::UInt16:
        return "UInt16";
    case NrbfPrimitive::UInt32:
        return "UInt32";
    case NrbfPrimitive::UInt64:
        return "UInt64";
    }
    // Reached only by a value outside the enum; the text keeps callers from joining a null pointer
    // to a message.
    return "unknown";
}

} // namespace game
