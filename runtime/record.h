// Property records: the stored design of a window or control, one constant
// byte string applied key by key to the object's typed properties.
//
// An entry is the key (ASCII letters), one blank (0x20), then the value in the
// encoding of that key's type for the object's class, little-endian:
//   Int64   8 bytes, two's complement
//   Boolean 1 byte, 1 True / 0 False (TextUnit, a one-byte code, has this width too)
//   Color   4 bytes of 0xAARRGGBB, so blue, green, red, alpha
//   Single  4 bytes, IEEE 754
//   Text    4-byte byte count n, then n bytes of UTF-8
// Entries follow each other with nothing between; the string's length ends
// the record.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "basics.h"

namespace rt {

enum class PropType { Int64, Boolean, Byte, Color, Single, Text };

// Byte values travel as Int64; Color keeps its own alternative so that a
// colour never passes for an integer.
using PropValue = std::variant<Int64, bool, Color, float, std::string>;

class PropertyObject;

struct PropertyDef {
  std::string name;
  PropType type;
  std::function<PropValue(const PropertyObject&)> get;
  std::function<void(PropertyObject&, const PropValue&)> set;
};

// The properties of one class: its own, and those of its base class it does
// not define again. All are in one hash table, so a key is found with one
// hash: building a window looks up some 2,300 keys.
class PropertyTable {
 public:
  PropertyTable(const PropertyTable* base, std::vector<PropertyDef> own);
  const PropertyDef* Find(std::string_view key) const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, PropertyDef, KeyHash, std::equal_to<>> defs_;
};

// Anything a record can be applied to. Keys that the runtime gives no
// behaviour keep their value here, so every designed value can be read back.
class PropertyObject {
 public:
  virtual ~PropertyObject() = default;
  virtual const PropertyTable& Properties() const = 0;
  virtual std::string ClassName() const = 0;

  // Reads or writes a property by key; an unknown key is a RecordError.
  PropValue Get(std::string_view key) const;
  void Set(std::string_view key, const PropValue& value);

  PropValue Stored(const std::string& key) const;
  void Store(const std::string& key, const PropValue& value);

 private:
  std::map<std::string, PropValue, std::less<>> stored_;
};

// Applies a whole record, entry by entry in order. A key the object's class
// does not have, or a record that ends inside an entry, raises RecordError
// naming the key and the byte offset; entries before it stay applied.
void _SetProperties(PropertyObject& object, std::string_view record);

// Writes records in the format above.
class RecordWriter {
 public:
  RecordWriter& Integer(std::string_view key, Int64 value);
  RecordWriter& Boolean(std::string_view key, bool value);
  RecordWriter& Byte(std::string_view key, Int64 value);
  RecordWriter& ColorValue(std::string_view key, Color value);
  RecordWriter& Single(std::string_view key, float value);
  RecordWriter& Text(std::string_view key, std::string_view value);
  const std::string& bytes() const { return bytes_; }

 private:
  void Key(std::string_view key);
  void Raw(const void* data, std::size_t size);
  std::string bytes_;
};

// Typed property definitions over a getter/setter pair of overloads.
template <class C, class V>
PropertyDef Prop(std::string name, PropType type, V (C::*get)() const, void (C::*set)(V)) {
  return {std::move(name), type,
          [get](const PropertyObject& o) { return PropValue(V((static_cast<const C&>(o).*get)())); },
          [set](PropertyObject& o, const PropValue& v) { (static_cast<C&>(o).*set)(std::get<V>(v)); }};
}
template <class C>
PropertyDef Prop(std::string name, PropType type, std::string (C::*get)() const,
                 void (C::*set)(const std::string&)) {
  return {std::move(name), type,
          [get](const PropertyObject& o) { return PropValue((static_cast<const C&>(o).*get)()); },
          [set](PropertyObject& o, const PropValue& v) {
            (static_cast<C&>(o).*set)(std::get<std::string>(v));
          }};
}
// A key that is kept as designed but drives no behaviour.
PropertyDef StoredProp(std::string name, PropType type);

}  // namespace rt
