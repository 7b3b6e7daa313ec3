/*
 * Applies and writes property records. PropertyTable merges a class's own definitions with its
 * base's into one hash map, and PropertyObject finds keys through its class's table, keeping
 * values for keys without behaviour in a map of its own. _SetProperties walks a record with
 * RecordReader: it reads a key up to its blank, finds that key's definition, decodes the value by
 * the definition's type and hands it to the setter. RecordWriter builds the same layout by
 * appending key, blank and raw native bytes.
 */
#include "record.h"

#include <bit>
#include <cstring>

#include "errors.h"

namespace rt {

// Values are copied with memcpy in native byte order, so a big-endian build stops here instead of
// misreading records.
static_assert(std::endian::native == std::endian::little,
              "records are little-endian and read by copying bytes");
// Single and Color are read and written as exactly 4 bytes each.
static_assert(sizeof(float) == 4 && sizeof(Color) == 4);

PropertyTable::PropertyTable(const PropertyTable* base, std::vector<PropertyDef> own) {
  // When own lists a name twice, emplace keeps the first definition.
  for (auto& def : own) defs_.emplace(def.name, std::move(def));
  // insert skips keys already present, which is why the own definitions go in first: they shadow
  // the base's.
  if (base) defs_.insert(base->defs_.begin(), base->defs_.end());  // keeps the own ones
}

const PropertyDef* PropertyTable::Find(std::string_view key) const {
  auto it = defs_.find(key);
  return it == defs_.end() ? nullptr : &it->second;
}

PropValue PropertyObject::Get(std::string_view key) const {
  const PropertyDef* def = Properties().Find(key);
  if (!def) throw RecordError(ClassName() + " has no property " + std::string(key));
  return def->get(*this);
}

void PropertyObject::Set(std::string_view key, const PropValue& value) {
  const PropertyDef* def = Properties().Find(key);
  if (!def) throw RecordError(ClassName() + " has no property " + std::string(key));
  def->set(*this, value);
}

PropValue PropertyObject::Stored(const std::string& key) const {
  auto it = stored_.find(key);
  // A key never stored reads as a default PropValue, which holds Int64 0.
  return it == stored_.end() ? PropValue{} : it->second;
}

void PropertyObject::Store(const std::string& key, const PropValue& value) { stored_[key] = value; }

PropertyDef StoredProp(std::string name, PropType type) {
  // The name is copied before it is moved into the definition, so both lambdas capture the key.
  std::string key = name;
  return {std::move(name), type, [key](const PropertyObject& o) { return o.Stored(key); },
          [key](PropertyObject& o, const PropValue& v) { o.Store(key, v); }};
}

namespace {

class RecordReader {
 public:
  RecordReader(const PropertyObject& object, std::string_view record)
      : object_(object), record_(record) {}

  bool AtEnd() const { return pos_ >= record_.size(); }
  std::size_t Offset() const { return pos_; }

  // At "Value " this returns "Value" and leaves pos_ on the value's first byte; it fails with no
  // blank left, on an empty key, or on any character outside A-Z and a-z.
  std::string_view Key() {
    std::size_t start = pos_;
    std::size_t blank = record_.find(' ', pos_);
    if (blank == std::string_view::npos) Fail("a key without its value", start);
    std::string_view key = record_.substr(start, blank - start);
    if (key.empty()) Fail("an empty key", start);
    for (char c : key)
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) Fail("a key that is not letters", start);
    pos_ = blank + 1;
    return key;
  }

  PropValue Value(PropType type, std::string_view key) {
    switch (type) {
      case PropType::Int64: return Fixed<Int64>(key);
      // Any nonzero byte reads as true.
      case PropType::Boolean: return Fixed<std::uint8_t>(key) != 0;
      // PropValue has no byte alternative, so the byte widens to Int64.
      case PropType::Byte: return Int64{Fixed<std::uint8_t>(key)};
      case PropType::Color: return Color{Fixed<std::uint32_t>(key)};
      case PropType::Single: return Fixed<float>(key);
      case PropType::Text: {
        auto n = Fixed<std::uint32_t>(key);
        // For example, a count of 5 with only 3 bytes left fails at the offset just after the
        // count.
        Need(n, key);
        std::string text(record_.substr(pos_, n));
        pos_ += n;
        return text;
      }
    }
    // Reached only for a PropType value outside the listed ones.
    return Int64{0};
  }

  [[noreturn]] void Fail(const std::string& what, std::size_t at) const {
    throw RecordError("record of " + object_.ClassName() + ": " + what + " at byte " + std::to_string(at));
  }

 private:
  template <class T>
  T Fixed(std::string_view key) {
    Need(sizeof(T), key);
    T value;
    std::memcpy(&value, record_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }
  void Need(std::size_t n, std::string_view key) const {
    // pos_ only advances after this check passes, so it never exceeds the size and the subtraction
    // cannot wrap.
    if (record_.size() - pos_ < n) Fail("the value of " + std::string(key) + " is cut short", pos_);
  }

  const PropertyObject& object_;
  std::string_view record_;
  std::size_t pos_ = 0;
};

}  // namespace

void _SetProperties(PropertyObject& object, std::string_view record) {
  RecordReader reader(object, record);
  while (!reader.AtEnd()) {
    std::size_t at = reader.Offset();
    std::string_view key = reader.Key();
    const PropertyDef* def = object.Properties().Find(key);
    // Fail throws, so def is non-null below, and the reported offset is where this entry's key
    // starts.
    if (!def) reader.Fail("unknown key " + std::string(key), at);
    // A setter made by Prop calls std::get of its own value type, so a definition's PropType must
    // decode to that alternative: Int64 and Byte give Int64, Boolean gives bool.
    def->set(object, reader.Value(def->type, key));
  }
}

void RecordWriter::Key(std::string_view key) {
  bytes_.append(key);
  bytes_.push_back(' ');
}

void RecordWriter::Raw(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), size);
}

RecordWriter& RecordWriter::Integer(std::string_view key, Int64 value) {
  Key(key);
  Raw(&value, sizeof value);
  return *this;
}

// Booleans go through Byte as a single 1 or 0.
RecordWriter& RecordWriter::Boolean(std::string_view key, bool value) { return Byte(key, value ? 1 : 0); }

RecordWriter& RecordWriter::Byte(std::string_view key, Int64 value) {
  Key(key);
  // Only the low 8 bits are kept: 300 is written as 44.
  auto b = static_cast<std::uint8_t>(value);
  Raw(&b, 1);
  return *this;
}

RecordWriter& RecordWriter::ColorValue(std::string_view key, Color value) {
  Key(key);
  Raw(&value, sizeof value);
  return *this;
}

RecordWriter& RecordWriter::Single(std::string_view key, float value) {
  Key(key);
  Raw(&value, sizeof value);
  return *this;
}

RecordWriter& RecordWriter::Text(std::string_view key, std::string_view value) {
  Key(key);
  // The count goes first as 4 bytes, then the text's bytes with no terminator.
  auto n = static_cast<std::uint32_t>(value.size());
  Raw(&n, sizeof n);
  bytes_.append(value);
  return *this;
}

}  // namespace rt
