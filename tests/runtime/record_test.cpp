// Property records: the byte format as written, every value type through a
// control and back, and records that are cut short or malformed.
#include "record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "errors.h"
#include "internal/control_widget.h"
#include "label.h"
#include "window.h"

namespace {

using rt::Int64;
using rt::PropValue;
using namespace std::string_literals;

// A window with a fixed FullName, in which the fixture's labels are created.
class RecordTestWindow : public rt::Window {
 public:
  std::string FullName() const override { return "RecordTest.RecordTest"; }
};

class RecordTest : public testing::Test {
 protected:
  // gtest builds a fresh window and label for each TEST_F; members are initialized in declaration
  // order, so window exists before label uses it.
  std::shared_ptr<RecordTestWindow> window = std::make_shared<RecordTestWindow>();
  std::shared_ptr<rt::Label> label = window->__New<rt::Label>();
};

// Each builder fixes the PropValue alternative, so an expected value is built from the intended
// type: I(0) is an Int64, not a bool.
PropValue I(Int64 v) { return v; }
PropValue B(bool v) { return v; }
PropValue C(rt::Color v) { return v; }
PropValue S(float v) { return v; }
PropValue T(std::string v) { return v; }

// The raw bytes of one entry of each type, little-endian after "key ".
TEST(RecordWriter, WritesEachTypeAsStored) {
  struct Case {
    const char* shows;
    std::string written;
    std::string bytes;
  };
  // The s suffix makes these std::string literals, so embedded \x00 bytes are kept rather than
  // ending the string. Worked bytes: -2 is FE and then seven FF; kNoIndex is the Int32 minimum
  // 0x80000000, sign-extended to eight bytes; Color 0x11223344 goes out low byte first as 44 33 22
  // 11; 9.0f is 0x41100000, stored as 00 00 10 41; the character in the Text case is three UTF-8
  // bytes, so its count is 03 00 00 00.
  const Case cases[] = {
      {"Int64, two's complement", rt::RecordWriter().Integer("Left", -2).bytes(),
       "Left \xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s},
      {"the Int32 minimum as an Int64", rt::RecordWriter().Integer("Index", rt::kNoIndex).bytes(),
       "Index \x00\x00\x00\x80\xFF\xFF\xFF\xFF"s},
      {"Boolean True", rt::RecordWriter().Boolean("Visible", true).bytes(), "Visible \x01"s},
      {"Boolean False", rt::RecordWriter().Boolean("Bold", false).bytes(), "Bold \x00"s},
      {"Byte, one byte", rt::RecordWriter().Byte("TextUnit", 0).bytes(), "TextUnit \x00"s},
      {"Color as blue, green, red, alpha", rt::RecordWriter().ColorValue("TextColor", 0x11223344).bytes(),
       "TextColor \x44\x33\x22\x11"s},
      {"Color 007F00", rt::RecordWriter().ColorValue("TextColor", 0x007F00).bytes(),
       "TextColor \x00\x7F\x00\x00"s},
      {"Single 9", rt::RecordWriter().Single("TextSize", 9.0f).bytes(), "TextSize \x00\x00\x10\x41"s},
      {"Text: byte count, then UTF-8", rt::RecordWriter().Text("Text", "日").bytes(),
       "Text \x03\x00\x00\x00\xE6\x97\xA5"s},
      {"empty Text", rt::RecordWriter().Text("HelpTag", "").bytes(), "HelpTag \x00\x00\x00\x00"s},
      {"entries back to back",
       rt::RecordWriter().Boolean("Visible", false).Integer("Top", 1).bytes(),
       "Visible \x00Top \x01\x00\x00\x00\x00\x00\x00\x00"s},
  };
  // The message names the case, because inside a loop a failing EXPECT would otherwise show only
  // the bytes.
  for (const Case& c : cases) EXPECT_EQ(c.written, c.bytes) << c.shows;
}

// Each value comes back exactly as written, whatever bytes it holds (a value
// may well contain 0x20, the key's blank).
TEST_F(RecordTest, EveryTypeRoundTripsThroughAControl) {
  struct Case {
    const char* shows;
    rt::RecordWriter record;
    const char* key;
    PropValue value;
  };
  // 0x20 is included because a reader that split on the blank after the key would cut that value;
  // the NUL case checks that Text is read by its count and not up to a terminator.
  const Case cases[] = {
      {"a negative Int64", rt::RecordWriter().Integer("Left", -1), "Left", I(-1)},
      {"an Int64 holding the blank byte", rt::RecordWriter().Integer("Top", 0x20), "Top", I(0x20)},
      {"the Int32 minimum", rt::RecordWriter().Integer("Index", -2147483648LL), "Index", I(-2147483648LL)},
      {"the Int64 minimum", rt::RecordWriter().Integer("TabIndex", std::numeric_limits<Int64>::min()), "TabIndex",
       I(std::numeric_limits<Int64>::min())},
      {"the Int64 maximum", rt::RecordWriter().Integer("TabIndex", std::numeric_limits<Int64>::max()), "TabIndex",
       I(std::numeric_limits<Int64>::max())},
      {"Boolean False", rt::RecordWriter().Boolean("Visible", false), "Visible", B(false)},
      {"Boolean True", rt::RecordWriter().Boolean("Bold", true), "Bold", B(true)},
      {"a kept Boolean", rt::RecordWriter().Boolean("LockRight", true), "LockRight", B(true)},
      {"Byte 0", rt::RecordWriter().Byte("TextUnit", 0), "TextUnit", I(0)},
      {"Byte 255", rt::RecordWriter().Byte("TextUnit", 255), "TextUnit", I(255)},
      {"a Color with alpha", rt::RecordWriter().ColorValue("TextColor", 0x80FF7F01), "TextColor", C(0x80FF7F01)},
      {"Single 9 exactly", rt::RecordWriter().Single("TextSize", 9.0f), "TextSize", S(9.0f)},
      {"Single 10.5", rt::RecordWriter().Single("TextSize", 10.5f), "TextSize", S(10.5f)},
      {"UTF-8 Text", rt::RecordWriter().Text("Text", "透明度　　%"), "Text", T("透明度　　%")},
      {"Text with blanks and a NUL", rt::RecordWriter().Text("HelpTag", "a b\0c"s), "HelpTag", T("a b\0c"s)},
      {"empty Text", rt::RecordWriter().Text("TextFont", ""), "TextFont", T("")},
  };
  // All the cases share one label, and each record sets the very key that is read back right after
  // it through the generic Get.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    rt::_SetProperties(*label, c.record.bytes());
    EXPECT_EQ(label->Get(c.key), c.value);
  }
  // The typed getters see what the record set.
  rt::_SetProperties(*label, rt::RecordWriter().Single("TextSize", 9.0f).ColorValue("TextColor", 0x007F00).bytes());
  // The typed getters read the same stored values that one record set: TextSize 9.0f and TextColor
  // 0x007F00.
  EXPECT_EQ(label->TextSize(), 9.0f);
  EXPECT_EQ(label->TextColor(), 0x007F00u);
}

TEST_F(RecordTest, AnEmptyRecordChangesNothing) {
  label->Text("kept");
  // An empty string is a record with no entries, so it raises no error and changes no property.
  rt::_SetProperties(*label, "");
  EXPECT_EQ(label->Text(), "kept");
}

// A bad entry raises RecordError naming the key (when there is one) and the
// byte offset; the entries before it stay applied, those after it do not,
// also on the widget, which takes a record's position and font at its end.
TEST_F(RecordTest, ABadEntryIsAnErrorAfterTheGoodOnes) {
  // good ends at good.size(), the offset where each bad entry begins; after, Top 99, is appended
  // only to cases flagged more_follows and must never be applied.
  const std::string good =
      rt::RecordWriter().Text("HelpTag", "kept").Integer("Left", 7).Single("TextSize", 9.0f).bytes();
  const std::string after = rt::RecordWriter().Integer("Top", 99).bytes();
  // Offsets are counted from the start of the record: "Width " is 6 bytes, so a truncated Int64 is
  // reported at good.size()+6, where its value begins; "Text " plus a 4-byte count is 9; "TextSize
  // " is 9; "Visible " is 8.
  const auto at = [&](std::size_t offset) { return "at byte " + std::to_string(offset); };
  struct Case {
    const char* shows;
    std::string bad;
    std::string message_has;
    std::string message_also_has;
    bool more_follows = false;  // a cut-short value can only be the record's end
  };
  // A bad key is reported at the start of its entry, and a cut-short value at the start of that
  // value. The empty key and Left2 cases pass "" as message_has, which every message contains, so
  // for them only the offset is checked.
  const Case cases[] = {
      {"an unknown key", rt::RecordWriter().Integer("Colour", 1).bytes(), "Colour", at(good.size()), true},
      {"a key of another class", rt::RecordWriter().Integer("Period", 1000).bytes(), "Period", at(good.size()), true},
      {"a truncated Int64", "Width \x01\x02\x03"s, "Width", at(good.size() + 6)},
      {"a truncated Text count", "Text \x01\x00"s, "Text", at(good.size() + 5)},
      {"a Text length past the end", "Text \x05\x00\x00\x00\x61\x62"s, "Text", at(good.size() + 9)},
      {"a huge Text length", "Text \xFF\xFF\xFF\xFF\x61"s, "Text", at(good.size() + 9)},
      {"a truncated Single", "TextSize \x00\x00"s, "TextSize", at(good.size() + 9)},
      {"a Boolean with no byte", "Visible "s, "Visible", at(good.size() + 8)},
      {"a key without its blank", "Height"s, "", at(good.size())},
      {"an empty key", " \x01"s, "", at(good.size()), true},
      {"a key that is not letters", rt::RecordWriter().Integer("Left2", 1).bytes(), "", at(good.size()), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // A new label for each case, so values left by an earlier case cannot make the kept checks
    // pass.
    auto l = window->__New<rt::Label>();
    try {
      rt::_SetProperties(*l, good + c.bad + (c.more_follows ? after : ""));
      ADD_FAILURE() << "no RecordError";
    } catch (const rt::RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_has), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message_also_has), std::string::npos) << e.what();
    }
    // The entries before the bad one stay applied, HelpTag and Left 7; Top stays 0 because the
    // following entry was never applied.
    EXPECT_EQ(l->HelpTag(), "kept");
    EXPECT_EQ(l->Left(), 7);
    EXPECT_EQ(l->Top(), 0);
    // The widget shows x 7 and a pixel size of 9, so the good entries reached it even though the
    // record ended in an error.
    EXPECT_EQ(l->Widget<QWidget>()->x(), 7);
    EXPECT_EQ(l->Widget<QWidget>()->font().pixelSize(), 9);
  }
}

// A record cut anywhere inside an entry is an error, never a crash or a
// read past its end; cut between entries it is a shorter, valid record.
TEST_F(RecordTest, EveryCutOfAWholeRecordIsAnErrorNotACrash) {
  // One entry from each writer method, with Text used twice, once for Name and once for a
  // multibyte value.
  const std::string entries[] = {
      rt::RecordWriter().Text("Name", "Sun").bytes(),       rt::RecordWriter().Integer("Left", 4).bytes(),
      rt::RecordWriter().Boolean("Visible", true).bytes(),  rt::RecordWriter().ColorValue("TextColor", 0xFF0000).bytes(),
      rt::RecordWriter().Single("TextSize", 9.0f).bytes(),  rt::RecordWriter().Byte("TextUnit", 0).bytes(),
      rt::RecordWriter().Text("Text", "日").bytes(),
  };
  std::string whole;
  std::set<std::size_t> entryEnds;
  // whole grows one entry at a time, and its size after each append marks a boundary; for example
  // "Name " (5) plus the count (4) plus "Sun" (3) puts the first boundary at 12.
  for (const std::string& e : entries) entryEnds.insert((whole += e).size());
  // n runs from 1 to whole.size()-1: a cut at a boundary must load, and a cut at any other length
  // must throw RecordError. The full record is checked after the loop.
  for (std::size_t n = 1; n < whole.size(); ++n) {
    auto l = window->__New<rt::Label>();
    if (entryEnds.count(n))
      EXPECT_NO_THROW(rt::_SetProperties(*l, whole.substr(0, n))) << "cut after " << n << " bytes";
    else
      EXPECT_THROW(rt::_SetProperties(*l, whole.substr(0, n)), rt::RecordError) << "cut after " << n << " bytes";
  }
  auto l = window->__New<rt::Label>();
  rt::_SetProperties(*l, whole);
  EXPECT_EQ(l->Name(), "Sun");
  EXPECT_EQ(l->Text(), "日");
  EXPECT_EQ(l->TextColor(), 0xFF0000u);
}

// Get and Set by key use the same table as records do.
TEST_F(RecordTest, GetAndSetByKeyRejectUnknownKeys) {
  // Set takes a PropValue by key name; Colour is not a key, so both Get and Set throw RecordError
  // rather than ignoring it.
  label->Set("Text", T("水"));
  EXPECT_EQ(label->Text(), "水");
  EXPECT_THROW(label->Get("Colour"), rt::RecordError);
  EXPECT_THROW(label->Set("Colour", I(1)), rt::RecordError);
  // A window uses its own key table: BackColor reads 0xFFFFFF on a new window, while Text, a label
  // key, is unknown there.
  EXPECT_EQ(window->Get("BackColor"), C(0xFFFFFF));
  EXPECT_THROW(window->Get("Text"), rt::RecordError);
}

}  // namespace
