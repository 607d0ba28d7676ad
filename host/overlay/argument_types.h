#pragma once

#include <QVariant>

// Type tests for decoded channel values. A key whose value has the wrong type counts
// as missing, so the handlers test the type before reading.
namespace brevola::host {

inline bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

inline bool isBoolean(const QVariant& value) {
    return value.typeId() == QMetaType::Bool;
}

inline bool isInteger(const QVariant& value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
}

inline bool isNumber(const QVariant& value) {
    return isInteger(value) || value.typeId() == QMetaType::Double;
}

inline bool isMap(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantMap;
}

} // namespace brevola::host
