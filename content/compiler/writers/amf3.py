"""An AMF3 writer for compiled layouts and the catalogue bundle.

Python values map to AMF3 as: None null, bool false/true, int integer (or double outside 29 bits), float double,
str string, bytes ByteArray, list/tuple dense array, dict anonymous dynamic object (keys in insertion order),
ArrayCollection the externalizable remote collection, TypedObject a dynamic object with a class name.
Strings are written by reference after their first appearance, as AMF3 readers must accept.
"""
import math
import struct

MARKER_NULL = 0x01
MARKER_FALSE = 0x02
MARKER_TRUE = 0x03
MARKER_INTEGER = 0x04
MARKER_DOUBLE = 0x05
MARKER_STRING = 0x06
MARKER_ARRAY = 0x09
MARKER_OBJECT = 0x0A
MARKER_BYTE_ARRAY = 0x0C

INTEGER_MIN = -(1 << 28)
INTEGER_MAX = (1 << 28) - 1
U29_MAX = (1 << 29) - 1

# Inline traits flags (U29O-traits): bit 0 inline object, bit 1 inline traits, bit 2 externalizable, bit 3 dynamic.
TRAITS_DYNAMIC_NO_SEALED = 0x0B
TRAITS_EXTERNALIZABLE = 0x07

ARRAY_COLLECTION_CLASS = "flex.messaging.io.ArrayCollection"


class ArrayCollection(list):
    """A list written as the externalizable remote collection type, whose body is one AMF3 array."""


class TypedObject:
    """A dynamic object that carries a class name."""

    def __init__(self, class_name: str, members: dict):
        self.class_name = class_name
        self.members = members


def encode(value) -> bytes:
    """One AMF3 value, with its own reference tables."""
    writer = _Amf3Writer()
    writer.value(value)
    return bytes(writer.out)


class _Amf3Writer:
    def __init__(self):
        self.out = bytearray()
        self.strings = {}

    def u29(self, number: int):
        if number < 0 or number > U29_MAX:
            raise ValueError(f"{number} does not fit a U29")
        if number < 0x80:
            self.out.append(number)
        elif number < 0x4000:
            self.out += bytes([(number >> 7) | 0x80, number & 0x7F])
        elif number < 0x200000:
            self.out += bytes([(number >> 14) | 0x80, ((number >> 7) & 0x7F) | 0x80, number & 0x7F])
        else:
            self.out += bytes(
                [(number >> 22) | 0x80, ((number >> 15) & 0x7F) | 0x80, ((number >> 8) & 0x7F) | 0x80, number & 0xFF]
            )

    def string_body(self, text: str):
        """A string without marker: by reference when seen before; the empty string is never referenced."""
        if text == "":
            self.u29(1)
            return
        if text in self.strings:
            self.u29(self.strings[text] << 1)
            return
        self.strings[text] = len(self.strings)
        encoded = text.encode("utf-8")
        self.u29((len(encoded) << 1) | 1)
        self.out += encoded

    def value(self, value):
        if value is None:
            self.out.append(MARKER_NULL)
        elif value is True:
            self.out.append(MARKER_TRUE)
        elif value is False:
            self.out.append(MARKER_FALSE)
        elif isinstance(value, int):
            self.number(value)
        elif isinstance(value, float):
            self.double(value)
        elif isinstance(value, str):
            self.out.append(MARKER_STRING)
            self.string_body(value)
        elif isinstance(value, (bytes, bytearray)):
            self.out.append(MARKER_BYTE_ARRAY)
            self.u29((len(value) << 1) | 1)
            self.out += value
        elif isinstance(value, ArrayCollection):
            self.out.append(MARKER_OBJECT)
            self.u29(TRAITS_EXTERNALIZABLE)
            self.string_body(ARRAY_COLLECTION_CLASS)
            self.array(value)
        elif isinstance(value, (list, tuple)):
            self.array(value)
        elif isinstance(value, dict):
            self.dynamic_object("", value)
        elif isinstance(value, TypedObject):
            self.dynamic_object(value.class_name, value.members)
        else:
            raise TypeError(f"no AMF3 form for {type(value).__name__}")

    def number(self, number: int):
        if INTEGER_MIN <= number <= INTEGER_MAX:
            self.out.append(MARKER_INTEGER)
            self.u29(number & U29_MAX)
        else:
            self.double(float(number))

    def double(self, number: float):
        if math.isnan(number):
            number = math.nan  # one NaN bit pattern, so that builds stay byte-identical
        self.out.append(MARKER_DOUBLE)
        self.out += struct.pack(">d", number)

    def array(self, items):
        self.out.append(MARKER_ARRAY)
        self.u29((len(items) << 1) | 1)
        self.string_body("")  # no associative part
        for item in items:
            self.value(item)

    def dynamic_object(self, class_name: str, members: dict):
        self.out.append(MARKER_OBJECT)
        self.u29(TRAITS_DYNAMIC_NO_SEALED)
        self.string_body(class_name)
        for key, member in members.items():
            if not isinstance(key, str) or key == "":
                raise ValueError(f"object keys are non-empty texts, not {key!r}")
            self.string_body(key)
            self.value(member)
        self.string_body("")
